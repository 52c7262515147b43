/*
 * Opens the window, renderer and sound, then runs the world in a loop until something quits. Each
 * turn of the loop handles the waiting SDL events, runs as many fixed steps as the elapsed time
 * calls for, draws once, and sleeps off what is left of the frame. Events become engine input,
 * focus and pause messages, or a quit. Pausing and quitting are flags that the loop checks between
 * these stages, and setup is undone in an order that keeps the renderer alive until its users are
 * gone.
 */
#include "frontend/sdl/window.h"

#include <SDL.h>

#include <memory>
#include <set>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frontend/sdl/cut_outs.h"
#include "frontend/sdl/fixed_step_clock.h"
#include "frontend/sdl/mixer_audio_backend.h"
#include "frontend/sdl/pointer_events.h"
#include "frontend/sdl/sdl_session.h"
#include "frontend/sdl/window_screen.h"
#include "frontend/sdl/world_renderer.h"

namespace frontend::sdl {

namespace {

// A long stall runs at most this many steps at once, then time simply moves on.
constexpr int kMaxStepsPerFrame = 5;

// Holds the state of one run: the pixel scales that pointer events are converted with, the fingers
// now down, and the running and paused flags. UpdateScreenSize has to be called before Run, or
// pointer positions are converted with a scale of 1.
class WindowLoop {
 public:
  WindowLoop(engine::World& world, SDL_Window* window, SDL_Renderer* renderer)
      : world_(world),
        window_(window),
        renderer_(renderer),
        drawer_(renderer),
        clock_(engine::TicksToSeconds(engine::Time::stepTicks()), kMaxStepsPerFrame) {}

  void UpdateScreenSize() {
    PointScale scale = MeasureWindowScreen(window_, renderer_, displayDensity_);
    pixelsPerPointX_ = scale.x;
    pixelsPerPointY_ = scale.y;
  }

  void Run() {
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (running_) {
      // Taken before the events, so the wait at the end counts handling, stepping, drawing and
      // presenting as time spent.
      Uint64 frameStart = SDL_GetPerformanceCounter();
      HandleEvents();
      if (!running_) break;
      Uint64 now = SDL_GetPerformanceCounter();
      double elapsed = static_cast<double>(now - last) / static_cast<double>(frequency);
      // Moved on even while paused, so that a pause does not come back as one long elapsed time.
      last = now;
      if (paused_) {
        clock_.Reset();
        // Nothing is stepped or drawn while paused; the timed wait in HandleEvents keeps this from
        // spinning.
        continue;
      }
      int steps = clock_.Advance(elapsed);
      // A step may ask to quit, and then the remaining steps of this frame are dropped.
      for (int i = 0; i < steps && running_; ++i) {
        world_.Step();
        if (engine::Application::quitRequested()) Quit();
      }
      if (!running_) break;
      drawer_.Draw();
      DrawCutOuts(renderer_);
      SDL_RenderPresent(renderer_);
      WaitForFrameSlot(frameStart, frequency);
    }
  }

 private:
  void HandleEvents() {
    SDL_Event event;
    // While paused, waits up to 100 ms for an event instead of polling. After the first event, the
    // rest of the queue is drained without waiting.
    bool any = paused_ ? SDL_WaitEventTimeout(&event, 100) != 0 : SDL_PollEvent(&event) != 0;
    while (any) {
      Handle(event);
      any = SDL_PollEvent(&event) != 0;
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        Quit();
        return;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        return;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        return;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        return;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
        // The pointer still comes as the left button; the count serves gestures of several fingers.
        if (event.type == SDL_FINGERDOWN) {
          // Keyed by finger id, so a repeated down or an up for an unknown finger does not upset
          // the count.
          fingers_.insert(event.tfinger.fingerId);
        } else {
          fingers_.erase(event.tfinger.fingerId);
        }
        engine::Input::SetFingersTouching(static_cast<int>(fingers_.size()));
        break;
      case SDL_KEYDOWN:
        // Escape is the desktop's back key.
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) engine::Input::QueueBack();
        return;
      default:
        break;
    }
    // Finger events get here too, but match no branch in HandleMouse.
    HandleMouse(event);
  }

  // Only the left button acts as a finger (a touch arrives as the left button too).
  void HandleMouse(const SDL_Event& event) {
    // SDL reports mouse positions in window points, while the engine's screen is sized in pixels,
    // so the scales go along. They and the height are read for each event and thus follow a resize
    // earlier in the same queue.
    auto queue = [&](engine::PointerEventType type, int x, int y) {
      engine::Input::Queue(ToScreenPointer(type, static_cast<float>(x), static_cast<float>(y),
                                           pixelsPerPointX_, pixelsPerPointY_, engine::Screen::height()));
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
      queue(engine::PointerEventType::Down, event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
      queue(engine::PointerEventType::Up, event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEMOTION) {
      queue(engine::PointerEventType::Move, event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
      float notches = event.wheel.preciseY;
      // SDL marks wheel events whose direction the system has reversed; negating them gives one
      // sign convention.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      engine::Input::QueueScroll(notches);
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL sends this event for size changes made by the user and by the program alike.
        UpdateScreenSize();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_FOCUS_LOST: {
        bool focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // A focus event that only repeats the known state is dropped, so the world hears of
        // changes alone.
        if (focused == engine::Application::isFocused()) break;
        engine::Application::SetFocused(focused);
        world_.SendApplicationFocus(focused);
        break;
      }
      case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        SetPaused(false);
        break;
      default:
        break;
    }
  }

  // Minimising and going to the background can both ask for a pause; the world is told only when
  // the state really changes.
  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.SendApplicationPause(paused);
  }

  // Reached from window events and from the game's own request. The flag is cleared before the
  // world is told, so a second call sends no second message.
  void Quit() {
    if (!running_) return;
    running_ = false;
    world_.SendApplicationQuit();
  }

  // Holds the frame to the target rate when the display's own pacing does not.
  static void WaitForFrameSlot(Uint64 frameStart, Uint64 frequency) {
    // A target of zero or less means no limit here.
    int fps = engine::Application::targetFrameRate();
    if (fps <= 0) return;
    double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
    double left = 1.0 / fps - spent;
    // SDL_Delay takes whole milliseconds, and the fraction is cut off so as not to ask for too
    // long: at 60 fps with 10 ms spent, 6.67 ms are left and 6 are slept. A remainder of 1 ms or
    // less is not slept at all.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
  }

  engine::World& world_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  WorldRenderer drawer_;
  FixedStepClock clock_;
  // A simulated device screen set its density before the window opened.
  bool displayDensity_ = engine::Screen::dpi() == 0;
  float pixelsPerPointX_ = 1;
  std::set<SDL_FingerID> fingers_;  // the fingers on a touch screen now
  float pixelsPerPointY_ = 1;
  bool running_ = true;
  bool paused_ = false;
};

}  // namespace

int RunWindow(engine::World& world, const WindowOptions& options) {
  // Declared first so that it is destroyed last, after the renderer and window, on the early
  // returns as well.
  SdlSession session(VideoMode::Window);
  if (!session.ok()) {
    engine::Debug::LogError(session.error());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    engine::Debug::LogError(std::string("Could not open the window: ") + SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software fallback does not ask for vsync, so pacing then rests on WaitForFrameSlot.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    engine::Debug::LogError(std::string("Could not start a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    engine::Debug::Log(std::string("Drawing with SDL's ") + info.name + " renderer");
  // Unlike the window and renderer, sound may fail to open without ending the run.
  std::shared_ptr<engine::AudioBackend> audio = MixerAudioBackend::OpenOrNull();
  engine::AudioBackend::SetCurrent(audio);
  {
    // The inner scope destroys the loop, and the drawer with its caches, while the renderer still
    // exists.
    WindowLoop loop(world, window, renderer);
    // Has to follow the loop's construction, which notes whether a density was already set;
    // measuring first could set one and be mistaken for a simulated screen. It also has to precede
    // onReady, so that the first scene finds the real screen size.
    loop.UpdateScreenSize();
    if (options.onReady) options.onReady();
    loop.Run();
  }
  // Sources fall back to the null backend before the mixer closes.
  engine::AudioBackend::SetCurrent(nullptr);
  audio.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace frontend::sdl
