#include <zip.h>

#include "content/zip/AssetsManager.h"
#include "engine/device/Device.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

using namespace Vezododod::ZoltGame;

namespace {

constexpr int64_t Mebibyte = 1 << 20;

struct Entry {
  std::string name;
  std::string bytes;
  zip_int32_t method = ZIP_CM_DEFLATE;
  // The size that its headers give, in place of the true one.
  std::optional<uint32_t> claimedSize;
};

void Patch(std::string& zip, uint32_t signature, size_t offset, uint32_t value) {
  std::string mark(reinterpret_cast<const char*>(&signature), 4);
  size_t at = zip.find(mark);
  ASSERT_NE(at, zip.npos);
  std::memcpy(zip.data() + at + offset, &value, 4);
}

// An archive of the entries; one that lies says so in both of its headers.
std::string MakeZip(const Path& file, const std::vector<Entry>& entries) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  for (const Entry& entry : entries) {
    zip_source_t* source = zip_source_buffer(zip.get(), entry.bytes.data(), entry.bytes.size(), 0);
    zip_int64_t index = zip_file_add(zip.get(), entry.name.c_str(), source, ZIP_FL_ENC_RAW);
    zip_set_file_compression(zip.get(), index, entry.method, 0);
  }
  zip_close(zip.release());
  std::string bytes = ReadTextFile(file);
  for (const Entry& entry : entries) {
    if (!entry.claimedSize) continue;
    Patch(bytes, 0x04034b50, 22, *entry.claimedSize);
    Patch(bytes, 0x02014b50, 24, *entry.claimedSize);
  }
  ReplaceFile(file, AsBytes(bytes));
  return bytes;
}

std::string Noise(size_t size) {
  std::string bytes(size, 0);
  uint32_t state = 12345;
  for (char& each : bytes) each = static_cast<char>((state = state * 1103515245 + 12345) >> 24);
  return bytes;
}

class HostileArchiveTest : public EngineTest {
 protected:
  HostileArchiveTest() {
    Application::Launch().server = server.Address();
    Device::SetFreeBytes(100 * Mebibyte);
    LoadYaml("- components: [Vezododod.ZoltGame.AssetsManager]");
    assets = FindComponent<AssetsManager>().Get();
    assets->Initialize();
    book = std::make_shared<BookData>();
    book->ProjectID = 123;
    book->LocaleBook = "en";
    book->Version = "2026 January 31";
    book->ZipPath = server.Address("/books/123-en.zip");
  }
  ~HostileArchiveTest() override {
    Device::SetFreeBytes(std::nullopt);
    AssetsManager::ReadBack = nullptr;
  }

  void Serve(std::string zip) {
    server.Handle("/books/123-en.zip",
                  [zip](const TestServer::Request&) { return TestServer::Reply{.body = zip}; });
  }

  std::string Fetch() {
    std::string outcome;
    AssetsManager::CancelAction cancel;
    AssetsManager::Handlers handlers{
        {this, [](BookRef, float) {}},
        {this, [&outcome](BookRef) { outcome = "success"; }},
        {this, [&outcome](BookRef,
                          AssetsManager::Error error) { outcome = std::string(EnumName(error)); }},
        {this, [&outcome](BookRef) { outcome = "cancel"; }}};
    assets->DownloadBook(book, handlers, cancel);
    RunUntil([&] { return !outcome.empty(); });
    return outcome;
  }

  // What the book has left in the books' folder: its folder, its archive, its extraction.
  std::vector<std::string> LeftBehind() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(assets->DataPath)) {
      if (entry.path().filename().string().starts_with("123-en")) {
        names.push_back(entry.path().filename());
      }
    }
    return names;
  }

  size_t Chunks() const {
    size_t chunks = 0;
    for (const auto& request : server.Requests("/books/123-en.zip"))
      chunks += request.target.find("?index=") != std::string::npos;
    return chunks;
  }

  TemporaryFolder scratch;
  TestServer server;
  AssetsManager* assets = nullptr;
  BookRef book;
};

TEST_F(HostileArchiveTest, RefusesWhatUnpacksPastItsBoundsAndKeepsNothing) {
  std::vector<Entry> tooMany;
  for (int i = 0; i <= AssetsManager::MostBookEntries; ++i) tooMany.push_back({std::to_string(i)});
  struct Case {
    const char* what;
    std::vector<Entry> entries;
  } cases[] = {
      {"a bomb that says what it unpacks to", {{"page.png", std::string(32 * Mebibyte, 0)}}},
      {"an entry that understates its size",
       {{"page.png", std::string(8 * Mebibyte, 0), ZIP_CM_DEFLATE, 1000}}},
      {"a bzip2 entry that understates its size",
       {{"page.png", std::string(8 * Mebibyte, 0), ZIP_CM_BZIP2, 1000}}},
      {"more entries than a book has", tooMany},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Serve(MakeZip(scratch / "bad.zip", each.entries));
    EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
    EXPECT_THAT(LeftBehind(), testing::IsEmpty());
    EXPECT_FALSE(assets->IsBookDownloaded(*book, false));
    EXPECT_FALSE(Prefs::Load("assets")->HasKey("downloading-version--123"));
    EXPECT_EQ(assets->DownloadsInProgress(), 0);
  }
}

TEST_F(HostileArchiveTest, StopsALyingEntryAtTheSizeItGaveWhateverItsCompression) {
  for (zip_int32_t method : {ZIP_CM_DEFLATE, ZIP_CM_BZIP2, ZIP_CM_XZ, ZIP_CM_LZMA, ZIP_CM_STORE}) {
    if (!zip_compression_method_supported(method, 1)) continue;
    SCOPED_TRACE(method);
    MakeZip(scratch / "liar.zip", {{"page.png", std::string(4 * Mebibyte, 'z'), method, 1000}});
    Path out = scratch / "out";
    std::atomic<bool> stop = false;
    std::atomic<int> percent = 0;
    EXPECT_THROW(AssetsManager::Extract(scratch / "liar.zip", out, stop, percent),
                 std::runtime_error);
    EXPECT_LE(file_size(out / "page.png"), 1000u);
  }
}

TEST_F(HostileArchiveTest, HoldsTheBookToTheSizeTheCatalogueGives) {
  std::string zip =
      MakeZip(scratch / "book.zip", {{"page.png", Noise(3 * Mebibyte), ZIP_CM_STORE}});
  Serve(zip);
  // Three mebibytes where the catalogue said one: not even fetched.
  book->ZipSize = Mebibyte / 2;
  EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
  EXPECT_EQ(Chunks(), 0u);
  EXPECT_THAT(LeftBehind(), testing::IsEmpty());

  book->ZipSize = static_cast<int64_t>(zip.size());
  EXPECT_EQ(Fetch(), "success");
  EXPECT_TRUE(assets->IsBookDownloaded(*book, false));
}

TEST_F(HostileArchiveTest, AsksForRoomForWhatTheArchiveUnpacksTo) {
  // Some 30 times its size, within what a book may shrink by.
  Serve(MakeZip(scratch / "book.zip", {{"noise.png", Noise(100 << 10), ZIP_CM_STORE},
                                       {"page.png", std::string(3 * Mebibyte, 0)}}));
  Device::SetFreeBytes(2 * Mebibyte);
  EXPECT_EQ(Fetch(), "cancel");
  EXPECT_FALSE(exists(assets->DataPath / "123-en"));
  EXPECT_FALSE(std::filesystem::exists(assets->DataPath / "123-en-tmp"));

  Device::SetFreeBytes(4 * Mebibyte);
  EXPECT_EQ(Fetch(), "success");
  EXPECT_EQ(file_size(assets->DataPath / "123-en/page.png"), 3u * Mebibyte);
}

TEST_F(HostileArchiveTest, CountsABookDownloadedOnlyOnceItReadsBack) {
  Serve(MakeZip(scratch / "book.zip", {{"out.datalzf", "garbage"}}));
  static std::vector<Path> read;
  AssetsManager::ReadBack = [](const Path& folder) -> std::string {
    read.push_back(folder.filename());
    return ReadTextFile(folder / "out.datalzf") == "garbage" ? "no book data" : "";
  };
  EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
  EXPECT_THAT(read, testing::ElementsAre("123-en-tmp"));
  EXPECT_THAT(LeftBehind(), testing::IsEmpty());
  EXPECT_FALSE(assets->IsBookDownloaded(*book, false));
  EXPECT_EQ(assets->GetBookProgress(123, "en"), 0);

  // The next tap tries again, from the start.
  Serve(MakeZip(scratch / "book.zip", {{"out.datalzf", "a book"}}));
  EXPECT_EQ(Fetch(), "success");
  EXPECT_TRUE(assets->IsBookDownloaded(*book, false));
}

}  // namespace
