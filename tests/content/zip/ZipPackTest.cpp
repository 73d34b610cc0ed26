/*
 * Drives the download and unpacking of book archives against a local HTTP server, from the first
 * range request to the finished folder. Helpers build archives, some with false sizes or hostile
 * names, and the fixture serves one of them at a fixed address. Fetch then runs a download until a
 * handler reports its end, and the tests compare that outcome with the files left, the stored
 * version key and the ranges the server logged. The server's log grows for the whole of a test, so
 * tests with several downloads must allow for earlier requests.
 */
#include <zip.h>

#include "content/zip/BooksDownloadManager.h"
#include "engine/device/Device.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

using namespace Vezododod::ZoltGame;
using testing::ElementsAre;

namespace {

// The 64-bit type keeps products such as 100 * Mebibyte out of int arithmetic.
constexpr int64_t Mebibyte = 1 << 20;

// Writes an archive whose entries are named as given; a name ending in "@" is a symbolic link.
std::string MakeZip(const Path& file, const std::vector<std::string>& names) {
  // If the function leaves early, zip_discard drops the unfinished archive without writing it.
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  // libzip reads the buffer only when the archive is closed, so the content must outlive the loop;
  // being static, it does. The length of 4 given below leaves out the terminating null.
  static const char content[] = "page";
  for (std::string name : names) {
    bool link = name.ends_with('@');
    if (link) name.pop_back();
    zip_source_t* source = zip_source_buffer(zip.get(), content, 4, 0);
    // The raw flag stores the name's bytes as given, so a name such as "../evil.txt" reaches the
    // archive unchanged. The overwrite flag lets a repeated name replace the earlier entry.
    zip_int64_t index =
        zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW);
    // The upper 16 bits of the external attributes hold the Unix mode, here that of a symbolic
    // link. The link's target is the entry's content, "page".
    if (link) zip_file_set_external_attributes(zip.get(), index, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
  }
  // zip_close writes the archive and frees the handle, so the pointer gives up ownership first;
  // otherwise zip_discard would run on a freed handle.
  zip_close(zip.release());
  return ReadTextFile(file);
}

// Tests fill this by position, so the order of the fields matters. With a name alone it is an
// empty deflated entry that tells its true size.
struct Entry {
  std::string name;
  std::string bytes;
  zip_int32_t method = ZIP_CM_DEFLATE;
  // The size that its headers give, in place of the true one.
  std::optional<uint32_t> claimedSize;
};

// Overwrites four bytes at an offset from the first occurrence of the signature. Only the first
// header of a kind is ever changed, so an entry that lies must come first in its archive. The
// value is copied in the machine's byte order, which has to be little-endian to match the ZIP
// format.
void Patch(std::string& zip, uint32_t signature, size_t offset, uint32_t value) {
  std::string mark(reinterpret_cast<const char*>(&signature), 4);
  size_t at = zip.find(mark);
  ASSERT_NE(at, zip.npos);
  std::memcpy(zip.data() + at + offset, &value, 4);
}

// An archive of the entries; one that lies says so in both of its headers.
std::string MakeArchive(const Path& file, const std::vector<Entry>& entries) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  for (const Entry& entry : entries) {
    // The source points into the entry's bytes without copying them, so the entries must stay
    // alive and unchanged until zip_close.
    zip_source_t* source = zip_source_buffer(zip.get(), entry.bytes.data(), entry.bytes.size(), 0);
    zip_int64_t index = zip_file_add(zip.get(), entry.name.c_str(), source, ZIP_FL_ENC_RAW);
    zip_set_file_compression(zip.get(), index, entry.method, 0);
  }
  zip_close(zip.release());
  // libzip writes the true sizes itself on closing, so the false ones can only be put in
  // afterwards, in the finished bytes.
  std::string bytes = ReadTextFile(file);
  for (const Entry& entry : entries) {
    if (!entry.claimedSize) continue;
    // The uncompressed size lies 22 bytes into a local file header and 24 bytes into a central
    // directory header. Both get the same value, so the two headers agree with each other.
    Patch(bytes, 0x04034b50, 22, *entry.claimedSize);
    Patch(bytes, 0x02014b50, 24, *entry.claimedSize);
  }
  // The file is written back so that it carries the false sizes too: some tests extract from the
  // file, others serve the returned bytes.
  ReplaceFile(file, AsBytes(bytes));
  return bytes;
}

// Gives the same hard-to-compress bytes on every run. The unsigned state wraps at 32 bits and its
// top byte is taken: from 12345 the first state is 3554416254, whose top byte is 211.
std::string Noise(size_t size) {
  std::string bytes(size, 0);
  uint32_t state = 12345;
  for (char& each : bytes) each = static_cast<char>((state = state * 1103515245 + 12345) >> 24);
  return bytes;
}

// What the book has left in the books' folder: its folder, its archive, its extraction.
std::vector<std::string> LeftBehind(const Path& books) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(books)) {
    // The prefix covers "123-en", "123-en.zip" and "123-en-tmp" alike, so one check finds a
    // leftover of any stage.
    if (entry.path().filename().string().starts_with("123-en"))
      names.push_back(entry.path().filename());
  }
  return names;
}

// Gives each test a running server, an initialized AssetsManager and a book whose files are all
// named after "123-en". The members are built before the constructor's body runs, so the server's
// address is there to be used in it.
class ZipPackTest : public EngineTest {
 protected:
  ZipPackTest() {
    // The address and the free space are set before the scene loads and Initialize runs, so that
    // both already find them in place.
    Application::Launch().server = server.Address();
    Device::SetFreeBytes(100 * Mebibyte);
    LoadYaml(R"(
- components: [Vezododod.ZoltGame.AssetsManager, BooksDownloadManager]
)");
    assets = FindComponent<AssetsManager>().Get();
    assets->Initialize();
    book = std::make_shared<BookData>();
    book->ProjectID = 123;
    book->LocaleBook = "en";
    book->Version = "2026 January 31";
    book->ZipPath = server.Address("/books/123-en.zip");
  }
  // The free space is set through a static call and would outlast the fixture, so the fixed figure
  // is taken back here.
  ~ZipPackTest() override { Device::SetFreeBytes(std::nullopt); }

  // The handler keeps its own copy of the archive, so callers may pass a temporary. Serving again
  // puts the new archive at the same address.
  void Serve(std::string zip) {
    server.Handle("/books/123-en.zip",
                  [zip](const TestServer::Request&) { return TestServer::Reply{.body = zip}; });
  }

  // Runs one download to its end, and tells how it ended.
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

  // The probe, then every chunk of a mebibyte from `from` to the end of a zip of `size` bytes.
  static std::vector<std::string> ProbeAndChunks(size_t size, size_t from = 0) {
    constexpr size_t chunk = 1 << 20;
    std::vector<std::string> ranges{" bytes=0-2048"};
    for (size_t index = from; index < size; index += chunk) {
      ranges.push_back(fmt::format("?index={0} bytes={0}-{1}", index, index + chunk - 1));
    }
    return ranges;
  }

  // Joins what follows ".zip" in the target to the range header. The probe has no query, so its
  // text begins with the space. A request without a range header makes at() throw, which fails the
  // test.
  std::vector<std::string> Ranges() {
    std::vector<std::string> ranges;
    for (const auto& request : server.Requests("/books/123-en.zip")) {
      ranges.push_back(request.target.substr(request.target.find(".zip") + 4) + " " +
                       request.headers.at("range"));
    }
    return ranges;
  }

  Path Folder() const { return assets->DataPath / "123-en"; }

  TestServer server;
  // Borrowed from the component in the loaded scene; the fixture does not free it.
  AssetsManager* assets = nullptr;
  BookRef book;
};

TEST_F(ZipPackTest, RefusesWhatUnpacksPastItsBoundsAndKeepsNothing) {
  TemporaryFolder scratch;
  std::vector<Entry> tooMany;
  // The <= makes one entry more than the limit. The entries are empty, so it is their number and
  // not their size that goes too far.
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
  // Even the largest case unpacks to 32 MiB, well within the 100 MiB free, so lack of room is not
  // what stops it. The cases share one book, so anything a refusal left behind would carry over
  // into the next.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Serve(MakeArchive(scratch / "bad.zip", each.entries));
    EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
    EXPECT_THAT(LeftBehind(assets->DataPath), testing::IsEmpty());
    EXPECT_FALSE(assets->IsBookDownloaded(*book, false));
    EXPECT_FALSE(Prefs::Load("assets")->HasKey("downloading-version--123"));
    EXPECT_EQ(assets->DownloadsInProgress(), 0);
  }
}

TEST_F(ZipPackTest, StopsALyingEntryAtTheSizeItGaveWhateverItsCompression) {
  TemporaryFolder scratch;
  for (zip_int32_t method : {ZIP_CM_DEFLATE, ZIP_CM_BZIP2, ZIP_CM_XZ, ZIP_CM_LZMA, ZIP_CM_STORE}) {
    // Leaves out methods that this build of libzip cannot compress with, since the archive could
    // not be made.
    if (!zip_compression_method_supported(method, 1)) continue;
    SCOPED_TRACE(method);
    MakeArchive(scratch / "liar.zip", {{"page.png", std::string(4 * Mebibyte, 'z'), method, 1000}});
    Path out = scratch / "out";
    std::atomic<bool> stop = false;
    std::atomic<int> percent = 0;
    // Extract is called directly, with no download around it. The stop flag stays false, so the
    // exception comes from the entry and not from a cancellation.
    EXPECT_THROW(AssetsManager::Extract(scratch / "liar.zip", out, stop, percent),
                 std::runtime_error);
    // A part may have been written before the lie showed, but no more than the 1000 bytes claimed
    // out of 4 MiB.
    EXPECT_LE(file_size(out / "page.png"), 1000u);
  }
}

TEST_F(ZipPackTest, HoldsTheBookToTheSizeTheCatalogueGives) {
  TemporaryFolder scratch;
  // Stored noise keeps the archive slightly above 3 MiB; zeros or deflate could bring it under the
  // limit given below.
  std::string zip =
      MakeArchive(scratch / "book.zip", {{"page.png", Noise(3 * Mebibyte), ZIP_CM_STORE}});
  Serve(zip);
  // Three mebibytes where the catalogue said one: not even fetched.
  book->ZipSize = Mebibyte / 2;
  EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
  // The probe alone is enough to refuse the book, so no chunk is asked for.
  EXPECT_THAT(Ranges(), ElementsAre(" bytes=0-2048"));
  EXPECT_THAT(LeftBehind(assets->DataPath), testing::IsEmpty());

  // A size that matches exactly is accepted, for the same book and the same served archive.
  book->ZipSize = static_cast<int64_t>(zip.size());
  EXPECT_EQ(Fetch(), "success");
  EXPECT_TRUE(assets->IsBookDownloaded(*book, false));
}

TEST_F(ZipPackTest, AsksForRoomForWhatTheArchiveUnpacksTo) {
  TemporaryFolder scratch;
  // Some 30 times its size, within what a book may shrink by.
  Serve(MakeArchive(scratch / "book.zip", {{"noise.png", Noise(100 << 10), ZIP_CM_STORE},
                                           {"page.png", std::string(3 * Mebibyte, 0)}}));
  // Twice the archive of roughly 103 KiB fits easily in 2 MiB, so the download itself goes ahead.
  // The 3 MiB page does not fit, and this later check ends in "cancel", not in
  // "NOT_ENOUGH_DISK_SPACE".
  Device::SetFreeBytes(2 * Mebibyte);
  EXPECT_EQ(Fetch(), "cancel");
  EXPECT_FALSE(exists(assets->DataPath / "123-en"));
  EXPECT_FALSE(std::filesystem::exists(assets->DataPath / "123-en-tmp"));

  Device::SetFreeBytes(4 * Mebibyte);
  EXPECT_EQ(Fetch(), "success");
  EXPECT_EQ(file_size(assets->DataPath / "123-en/page.png"), 3u * Mebibyte);
}

TEST_F(ZipPackTest, CountsABookDownloadedOnlyOnceItReadsBack) {
  TemporaryFolder scratch;
  Serve(MakeArchive(scratch / "book.zip", {{"out.datalzf", "garbage"}}));
  // Static, because the hook below captures nothing and can still reach it.
  static std::vector<Path> read;
  // A shared_ptr made with a deleter runs it even for a null pointer. The static hook is thus
  // cleared however the test ends, and later tests do not inherit it.
  std::shared_ptr<void> unset(nullptr, [](void*) { AssetsManager::ReadBack = nullptr; });
  AssetsManager::ReadBack = [](const Path& folder) -> std::string {
    read.push_back(folder.filename());
    return ReadTextFile(folder / "out.datalzf") == "garbage" ? "no book data" : "";
  };
  EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
  // The book is read back once, while still under its temporary name, so a book that fails never
  // appears under its final one.
  EXPECT_THAT(read, testing::ElementsAre("123-en-tmp"));
  EXPECT_THAT(LeftBehind(assets->DataPath), testing::IsEmpty());
  EXPECT_FALSE(assets->IsBookDownloaded(*book, false));
  EXPECT_EQ(assets->GetBookProgress(123, "en"), 0);

  // The next tap tries again, from the start.
  Serve(MakeArchive(scratch / "book.zip", {{"out.datalzf", "a book"}}));
  EXPECT_EQ(Fetch(), "success");
  EXPECT_TRUE(assets->IsBookDownloaded(*book, false));
}

TEST_F(ZipPackTest, ProbesThenFetchesByRangesAndMakesTheFolder) {
  std::string zip = ReadTextFile(BuildFolder() / "content/books/102-en.zip");
  Serve(zip);
  EXPECT_EQ(Fetch(), "success");
  // Compares the order as well as the content: the probe comes first, then the chunks by rising
  // offset.
  EXPECT_EQ(Ranges(), ProbeAndChunks(zip.size()));
  EXPECT_TRUE(exists(Folder() / "out.datalzf"));
  EXPECT_FALSE(std::filesystem::exists(Folder().string() + ".zip"));
  EXPECT_TRUE(assets->IsBookDownloaded(*book, false));
}

TEST_F(ZipPackTest, ResumesAtTheLengthOfThePartKept) {
  std::string zip = ReadTextFile(BuildFolder() / "content/books/102-en.zip");
  Serve(zip);
  // A part of this version, kept from an earlier try.
  Prefs::Load("assets")->Set("downloading-version--123", book->Version);
  // These are the archive's true first 1000 bytes. The ranges asked for begin at 1000, so the book
  // can only unpack if the kept part is joined to what is fetched.
  ReplaceFile(Folder().string() + ".zip", Bytes(zip.begin(), zip.begin() + 1000));
  EXPECT_EQ(Fetch(), "success");
  EXPECT_EQ(Ranges(), ProbeAndChunks(zip.size(), 1000));
  EXPECT_TRUE(exists(Folder() / "out.datalzf"));
}

TEST_F(ZipPackTest, TakesOnlyTheRangeAskedForAndGivesUpAfterFourTries) {
  std::string zip = ReadTextFile(BuildFolder() / "content/books/102-en.zip");
  struct Case {
    const char* what;
    TestServer::Handler chunk;
  };
  // Each reply fails in its own way: a success status other than 206, a 206 without a body, and a
  // 206 whose two bytes match its own header but not the range requested.
  std::vector<Case> cases = {
      {"the whole file",
       [zip](const auto&) { return TestServer::Reply{.status = 299, .body = zip}; }},
      {"nothing",
       [](const auto&) {
         return TestServer::Reply{.status = 206, .headers = {{"Content-Range", "bytes 0-0/9"}}};
       }},
      {"another range",
       [](const auto&) {
         return TestServer::Reply{
             .status = 206, .body = "xx", .headers = {{"Content-Range", "bytes 5-6/9"}}};
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    server.Handle("/books/123-en.zip",
                  [zip, chunk = each.chunk](const TestServer::Request& request) {
                    // Only chunk requests carry "?index=". The probe gets a proper answer, so each
                    // case fails at the chunk.
                    if (request.target.find("?index=") == std::string::npos)
                      return TestServer::Reply{.body = zip};
                    return chunk(request);
                  });
    size_t before = server.Requests("/books/123-en.zip").size();
    EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
    // Eight new requests make four tries at two requests each, a probe and a chunk. Counting from
    // `before` leaves out the earlier cases.
    EXPECT_EQ(server.Requests("/books/123-en.zip").size() - before, 8);
    EXPECT_FALSE(exists(Folder()));
    EXPECT_EQ(assets->DownloadsInProgress(), 0);
  }
}

TEST_F(ZipPackTest, ThrowsAwayADamagedArchiveSoThatTheNextTryFetchesItAfresh) {
  // The bytes arrive without trouble but are no archive, so the failure comes only when they are
  // opened.
  Serve(std::string(5000, 'x'));
  EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
  EXPECT_FALSE(std::filesystem::exists(Folder().string() + ".zip"));
  EXPECT_FALSE(Prefs::Load("assets")->HasKey("downloading-version--123"));

  // Marks where the second download's requests begin. They must start from offset 0; a kept file
  // with its version key would have made them resume at 5000.
  size_t tried = Ranges().size();
  std::string zip = ReadTextFile(BuildFolder() / "content/books/102-en.zip");
  Serve(zip);
  EXPECT_EQ(Fetch(), "success");
  std::vector<std::string> ranges = Ranges();
  EXPECT_EQ(std::vector(ranges.begin() + tried, ranges.end()), ProbeAndChunks(zip.size()));
}

TEST_F(ZipPackTest, WritesNothingOutsideTheBooksFolder) {
  TemporaryFolder scratch;
  // The first archive has a harmless entry ahead of the bad one, and even that may not remain.
  // "sub/../../evil.txt" goes down one folder and up two, so it ends outside although it starts
  // inside.
  for (std::vector<std::string> names : {std::vector<std::string>{"a.txt", "../evil.txt"},
                                         {"/tmp/evil.txt"},
                                         {"sub/../../evil.txt"},
                                         {"link@"}}) {
    SCOPED_TRACE(names.back());
    Serve(MakeZip(scratch / "bad.zip", names));
    EXPECT_EQ(Fetch(), "INVALID_CONNECTION");
    EXPECT_FALSE(exists(assets->DataPath / "evil.txt"));
    EXPECT_FALSE(exists(Folder()));
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
  }
  // Nor do names from the catalogue lead out of it.
  for (const char* locale : {"../x", "a/b", "..", "/etc"}) {
    EXPECT_EQ(assets->GetBookPath(1, locale), Path()) << locale;
  }
}

TEST_F(ZipPackTest, FetchesOnlyFromTheWeb) {
  std::string content = Application::Launch().server + "/content/";
  struct Case {
    const char* location;
    std::string address;
  } cases[] = {
      {"https://books.example/a.zip", "https://books.example/a.zip"},
      {"http://127.0.0.1:9/a.zip", "http://127.0.0.1:9/a.zip"},
      {"books/a.zip", content + "books/a.zip"},
      {"/etc/passwd", ""},
      {"file:///etc/passwd", ""},
      {"C:/x.zip", ""},
      {"../a.zip", ""},
      {"", ""},
  };
  for (const Case& each : cases)
    EXPECT_EQ(AssetsManager::AddressOf(each.location), each.address) << each.location;

  // The outer optional tells whether the callback ran, the inner one whether it brought any bytes.
  std::optional<std::optional<Bytes>> got;
  assets->Load("/etc/passwd", "cover.png", "1",
               {this, [&got](std::optional<Bytes> bytes) { got = bytes; }});
  // No frame has run since the call, so the refusal must be reported before Load returns.
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
  got.reset();
  // Here the location is acceptable and the file name is what climbs out.
  assets->Load("books/cover.png", "../cover.png", "1",
               {this, [&got](std::optional<Bytes> bytes) { got = bytes; }});
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
}

TEST_F(ZipPackTest, RemoteFilesAreLoadedSixAtATime) {
  // Held replies keep the loads open, so the number under way can be counted.
  server.On("/covers/*", {.body = "cover", .hold = true});
  int loaded = 0;
  for (int i = 0; i < 8; ++i) {
    assets->LoadRemote(server.Address(fmt::format("/covers/{}.png", i)),
                       {this, [&loaded](std::optional<Bytes> bytes) {
                          loaded += bytes && AsText(*bytes) == "cover";
                        }});
  }
  EXPECT_EQ(assets->activeLoadingCount(), AssetsManager::MostRemoteLoads);
  ASSERT_TRUE(RunUntil([&] { return server.Requests("/covers/*").size() == 6; }));
  // Gives a seventh request five frames in which to show up wrongly.
  for (int frame = 0; frame < 5; ++frame) Step();
  EXPECT_EQ(server.Requests("/covers/*").size(), 6) << "more than six were under way";
  // Releases on every check, because the last two loads start only once earlier ones finish, and
  // their replies are held as well.
  EXPECT_TRUE(RunUntil([&] { return server.Release(), loaded == 8; }));
  EXPECT_EQ(assets->activeLoadingCount(), 0);
}

TEST_F(ZipPackTest, ARemoteFileThatCannotBeHadFailsOrComesAsNothing) {
  Path here = Device::CacheFolder() / "here.txt";
  ReplaceFile(here, AsBytes(std::string("here")));
  struct Case {
    std::string path;
    std::optional<std::string> completed;
    bool failed;
  } cases[] = {
      {here.string(), "here", false},
      {(Device::CacheFolder() / "missing.txt").string(), std::nullopt, false},
      {TestServer::DeadAddress() + "/cover.png", std::nullopt, true},
  };
  for (const Case& each : cases) {
    std::optional<std::optional<std::string>> completed;
    bool failed = false;
    assets->LoadRemote(each.path,
                       {this,
                        [&completed](std::optional<Bytes> bytes) {
                          completed =
                              bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
                        }},
                       {this, [&failed] { failed = true; }});
    RunUntil([&] { return completed || failed; });
    EXPECT_EQ(failed, each.failed) << each.path;
    // Exactly one of the two callbacks is expected for each path.
    EXPECT_EQ(completed.has_value(), !each.failed) << each.path;
    if (completed) EXPECT_EQ(*completed, each.completed) << each.path;
  }
  EXPECT_EQ(assets->activeLoadingCount(), 0);
}

TEST_F(ZipPackTest, AsksForRoomOfTwiceAndMoreTheArchive) {
  std::string zip = ReadTextFile(BuildFolder() / "content/books/102-en.zip");
  Serve(zip);
  // Exactly twice the archive's size is still too little; the check wants more. It comes after the
  // probe and before any chunk.
  Device::SetFreeBytes(static_cast<int64_t>(zip.size() * 2));
  // What an earlier try had shown goes back to nothing.
  assets->SaveBookProgress(123, "en", 0.4f);
  EXPECT_EQ(Fetch(), "NOT_ENOUGH_DISK_SPACE");
  EXPECT_THAT(Ranges(), ElementsAre(" bytes=0-2048"));
  EXPECT_EQ(assets->GetBookProgress(123, "en"), 0);
}

TEST_F(ZipPackTest, LeavesAWaitingBookUnstampedAndTakesTheQueueInTurn) {
  Serve(ReadTextFile(BuildFolder() / "content/books/102-en.zip"));
  auto second = std::make_shared<BookData>(*book);
  // A different ID gives the second book a folder and a version key of its own, though both share
  // one archive.
  second->ProjectID = 124;
  second->ZipPath = book->ZipPath;
  BooksDownloadManager& queue = *FindComponent<BooksDownloadManager>();
  queue.DownloadBook(book);
  queue.DownloadBook(second);
  // A waiting book already counts as Loading, but no version is recorded for it until its own
  // download has run.
  EXPECT_EQ(second->State(), BookState::Loading);
  EXPECT_EQ(second->DownloadedVersion(), "");
  RunUntil([&] { return queue.BooksCountInQueue() == 0; });
  EXPECT_EQ(book->State(), BookState::Loaded);
  EXPECT_EQ(second->State(), BookState::Loaded);
  EXPECT_EQ(second->DownloadedVersion(), book->Version);
}

TEST_F(ZipPackTest, ACancelledExtractionEndsBeforeTheNextTryBegins) {
  Serve(ReadTextFile(BuildFolder() / "content/books/102-en.zip"));
  std::string outcome;
  AssetsManager::CancelAction cancel;
  AssetsManager::Handlers handlers{
      {this,
       [&cancel](BookRef, float progress) {
         // The exchange empties `cancel` before calling it, so it runs once even if progress is
         // reported again. DownloadBook fills the variable that this handler holds by reference.
         if (progress >= 0.9f && cancel) std::exchange(cancel, nullptr)();
       }},
      {this, [&outcome](BookRef) { outcome = "success"; }},
      {this, [&outcome](BookRef, AssetsManager::Error) { outcome = "fail"; }},
      {this, [&outcome](BookRef) { outcome = "cancel"; }}};
  assets->DownloadBook(book, handlers, cancel);
  RunUntil([&] { return !outcome.empty(); });
  EXPECT_EQ(outcome, "cancel");
  EXPECT_FALSE(exists(Folder()));
  EXPECT_EQ(assets->DownloadsInProgress(), 0);

  // Starts at once after the cancellation; an extraction still at work would write into the same
  // folders.
  EXPECT_EQ(Fetch(), "success");
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder()))
    files += entry.is_regular_file();
  // The right side counts folders as well as files, so the numbers agree for a book without
  // subfolders.
  EXPECT_EQ(files, std::distance(std::filesystem::recursive_directory_iterator(BuildFolder() /
                                                                               "books/102-en"),
                                 std::filesystem::recursive_directory_iterator()));
  EXPECT_FALSE(std::filesystem::exists(Folder().string() + "-tmp"));
}

}  // namespace
