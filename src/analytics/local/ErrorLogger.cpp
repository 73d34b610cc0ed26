/*
 * Writes each reported failure to the log and sends it, with the call stack, as an "error" event.
 * The stack is taken inside the signal's handler, so its innermost frames are this logger's own.
 * Each address is resolved to a module, an offset and, where possible, a readable name. The sender
 * is looked up once at creation, which needs the hub to exist by then.
 */
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "analytics/local/AnalyticCompositor.h"
#include "core/signals/AppSignals.h"

namespace VelmoCore::Analytics {
namespace {

// Counted from the innermost call, so in a deeper stack the outermost callers are cut off.
constexpr int MostFrames = 24;

struct Frame {
  // Empty where the program exports no name.
  std::string type, method;
  // "zolt+0x1a2b", which addr2line turns into a source line.
  std::string place;
};

Frame Describe(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info)) return {.place = fmt::format("{}", address)};
  // Counted from where the module is loaded, so it does not depend on the load address: 0x6a2b in
  // a module at 0x5000 gives 0x1a2b.
  auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
  Frame frame{.place = fmt::format("{}+{:#x}", Path(info.dli_fname).filename().string(), offset)};
  if (!info.dli_sname) return frame;

  // The demangler allocates with `malloc`, hence `free`. It returns null for a plain C name, which
  // is then used as it is.
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
  frame.method = plain ? plain.get() : info.dli_sname;
  // Looking back from the first parenthesis leaves out any "::" in the parameters:
  // "A::B::f(std::string)" splits into "A::B" and "f(std::string)".
  if (size_t scope = frame.method.rfind("::", frame.method.find('(')); scope != std::string::npos) {
    frame.type = frame.method.substr(0, scope);
    frame.method.erase(0, scope + 2);
  }
  return frame;
}

std::vector<Frame> CallStack() {
  void* addresses[MostFrames];
  std::vector<Frame> frames;
  for (void* address : std::span(addresses, backtrace(addresses, MostFrames))) {
    frames.push_back(Describe(address));
  }
  return frames;
}

}  // namespace

// Logs and records every failure that is reported on `SendErrorSignal`.
class ErrorLogger : public Component {
  void OnCreate() override { _sender = AnalyticCompositor::Instance()->ReceiveSender(); }
  void OnEnable() override {
    Signals::Get<SendErrorSignal>().AddListener(this, &ErrorLogger::Send);
  }
  void OnDisable() override { Signals::Get<SendErrorSignal>().RemoveListenersOf(this); }

  void Send(const ErrorMessage& error) {
    Log::Error("{}", error.GetSingleString());
    if (!_sender) return;

    std::string trace, diagnostic;
    for (const auto& [type, method, place] : CallStack()) {
      trace += place + "\n";
      diagnostic += fmt::format("[Script] - {} [Method] - {} [Frame] - {}\n", type, method, place);
    }
    using enum RuzudColumns;
    _sender->SendEvent("error", {{"from", param_str_0, error.From()},
                                 {"name_script", param_str_1, error.NameScript()},
                                 {"message", param_str_2, error.Message()},
                                 {"stack_trace_orrin", param_str_3, trace},
                                 {"stack_trace_diagnostic_log", param_str_4, diagnostic},
                                 {"error_code", param_int_0, error.Code()}});
  }

  Ref<ISender> _sender;

  ENGINE_COMPONENT(ErrorLogger, Component);
};

}  // namespace VelmoCore::Analytics
