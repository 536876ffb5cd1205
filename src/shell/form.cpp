#include "shell/form.h"

#include <filesystem>

#include "math/color.h"
#include "base/clock.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/mp3_decoder.h"
#include "platform/close_signals.h"
#include "platform/debugger_output.h"
#include "platform/window.h"
#include "platform/net/net_debug.h"
#include "render/opengl/device.h"
#include "resources/flexible_stream.h"
#include "shell/draw_frame.h"
#include "shell/opengl_host.h"
#include "shell/soundtrack.h"

namespace nt {

TForm1::TForm1(platform::TWindow& window, TShowSettings settings, std::unique_ptr<TDesktop> desktop)
    : window_(window), settings_(settings), desktop_(std::move(desktop)) {
  platform::TWindowEvents events;
  events.keyDown = [this](int key) { FormKeyDown(key); };
  events.keyPress = [this](char key) { FormKeyPress(key); };
  events.resize = [this](int, int) { FormResize(); };
  events.closeRequest = [this] { Close(); };
  window_.SetEvents(std::move(events));
}

// Whatever start-up changed on the desktop is put back even when it failed half way.
TForm1::~TForm1() {
  // The output plays from soundtrack_; it must stop before that memory goes.
  if (audio_) audio::Shutdown();
  if (lateStart_) SetClock(nullptr);
  desktop_->RestoreDisplayMode();
  if (cursorHidden_) desktop_->SetScreenCursor(0);
}

void TForm1::FormCreate() {
  Debug().InitNet(settings_.debugLog.host, settings_.debugLog.port);
  Debug().Clear();
  Debug().SetAppName("nova tundra demo");
  InitDemo();
}

void TForm1::InitDemo() {
  OpenResources();
  if (settings_.hideCursor) {
    desktop_->SetScreenCursor(-1);
    cursorHidden_ = true;
  }
  if (settings_.maximize) desktop_->MaximizeWindow();
  if (settings_.switchDisplayMode) desktop_->SwitchDisplayMode(800, 600, 32);
  if (settings_.playSoundtrack) StartSoundtrackOutput();
  LoadSoundtrack();
  StartShow();
}

// Start-up from the renderer on: what a show starting over does again.
void TForm1::StartShow() {
  CreateRenderer();
  context_->MakeCurrent();
  ApplySwapInterval();
  context_->BeginScene();

  TClearValues clear;
  clear.Parts = cpColor;
  clear.Color = TColors::HSVAToRGBA(float(Clock().TickCount() % 360), 1, 1, 0);
  context_->SetClearValues(clear);

  CreateEffects(effects_, device_.get(), context_.get());

  if (audio_) audio::StreamPreBuf(stream_);
  context_->EndScene();
  if (settings_.startSeconds > 0) {
    SkipTo(settings_.startSeconds);
  } else {
    device_->GetTiming()->Reset();
  }
  if (audio_) audio::StreamPlay(stream_, true, 0);
  if (lateStart_) lateStart_->RunFreely();
}

// A new context starts with the driver's swap interval.
void TForm1::ApplySwapInterval() {
  std::string why;
  if (!settings_.swapInterval || platform::SetSwapInterval(*settings_.swapInterval, &why)) return;
  // Adaptive waiting is an extension; plain waiting is the nearest thing.
  if (*settings_.swapInterval == -1 && platform::SetSwapInterval(1, nullptr)) {
    platform::DebuggerOutput("novatundra: warning: no adaptive vsync here (" + why + "); --vsync on instead");
    settings_.swapInterval = 1;
  } else {
    platform::DebuggerOutput("novatundra: warning: the driver will not change vsync (" + why + "); its default stands");
    settings_.swapInterval.reset();
  }
}

// The frames before a late start run at 60 a second without pixels; the
// soundtrack is passed over to the same moment.
void TForm1::SkipTo(double seconds) {
  constexpr double kStep = 1.0 / 60;
  lateStart_ = std::make_unique<TLateStartClock>(Clock());
  SetClock(lateStart_.get());
  I3dTiming* timing = device_->GetTiming().get();
  timing->Reset();
  // Ctrl-C during a long seek ends the show as soon as its frame loop starts.
  while (timing->GetTotalTime() + kStep / 2 < seconds && !platform::CloseSignalled()) {
    lateStart_->Step(kStep);
    SkipFrame();
  }
  if (audio_) {
    audio::StreamSkip(stream_, timing->GetTotalTime());
    audio::StreamPreBuf(stream_);
  }
}

void TForm1::RestartShow() {
  context_->MakeCurrent();
  // Everything the effects made goes with them and with the context.
  effects_ = {};
  context_ = nullptr;
  device_ = nullptr;
  if (lateStart_) {
    SetClock(nullptr);
    lateStart_.reset();
  }
  settings_.startSeconds = 0;
  StartShow();
}

bool TForm1::ShowEnded() const {
  return soundtrackSeconds_ > 0 && device_ && device_->GetTiming()->GetTotalTime() >= soundtrackSeconds_;
}

void TForm1::OpenResources() {
  try {
    TFlexibleStream::Configure({true, TLoadMode::Package, "data.dat"});
  } catch (Exception& e) {
    // The archive is looked for in the working folder, which a viewer may not know.
    std::error_code ignored;
    e.SetNote("data.dat was looked for in " + std::filesystem::current_path(ignored).string());
    throw;
  }
}

// Binding and starting the output; without an output the show runs silent
// (the back end says why in one line).
void TForm1::StartSoundtrackOutput() {
  if (!audio::LoadAudioBackend()) {
    platform::DebuggerOutput("audio: the MP3 decoder is not available; the show runs silent");
    return;
  }
  if (!audio::Init(-1, 44100, 0, window_.Handle())) return;
  audio::Start();
  audio_ = true;
}

void TForm1::LoadSoundtrack() {
  soundtrack_ = ReadSoundtrack();
  if (settings_.loop) soundtrackSeconds_ = audio::Mp3Seconds(std::as_bytes(std::span(soundtrack_)));
  if (!audio_) return;
  stream_ = audio::StreamCreateFile(true, soundtrack_.data(), 0, soundtrack_.size(), 0);
}

void TForm1::CreateRenderer() {
  device_ = CreateOpenGLDevice(PlatformOpenGLHost());
  TContextParams params;
  params.DoubleBuffer = 1;
  params.NoInit = false;
  context_ = device_->CreateContext(window_.Handle(), params);
}

void TForm1::AppIdle() {
  DrawFrame();
  if (settings_.loop && ShowEnded()) RestartShow();
}

void TForm1::DrawFrame() { nt::DrawFrame(device_.get(), context_.get(), effects_, beforeSwap_); }

void TForm1::SkipFrame() { nt::DrawFrame(device_.get(), context_.get(), effects_, {}, TFrameKind::Skipped); }

void TForm1::FormResize() {
  if (!context_) return;
  context_->ResetViewport();
  DrawFrame();
}

void TForm1::FormKeyDown(int virtualKey) {
  if (virtualKey == platform::VK_ESCAPE) Close();
}

// Typing has no effect on the show.
void TForm1::FormKeyPress(char) {}

void TForm1::Close() {
  if (closed_) return;
  FormCloseQuery();
  closed_ = true;
}

void TForm1::FormCloseQuery() {
  desktop_->RestoreDisplayMode();
  desktop_->SetScreenCursor(0);
  cursorHidden_ = false;
  desktop_->HideWindow();
  // The show has run and lost nothing: read-only media are no failure.
  try {
    TFlexibleStream::SaveStatistics("stat.txt");
  } catch (const Exception& e) {
    platform::DebuggerOutput(std::string("novatundra: warning: ") + e.what() + "; the list of data files read is not saved");
  }
}

}  // namespace nt
