/*
 * Opens the portrait window and turns SDL's events into pointer and back-key events. Poll drains
 * SDL's queue through Handle; mouse and touch both end in PointerEvent, which converts positions
 * to fractions of the picture. The table of fingers ties each press to its moves and release.
 * Closing is only noted, by an event or a signal, and the caller learns of it from IsClosing.
 */
#include "platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <csignal>

#include "platform/StartError.h"

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

constexpr int smallestWidth = 180;
constexpr int smallestHeight = 320;

// A signal handler may do little more than set a flag of this type, so IsClosing looks at it
// later.
volatile std::sig_atomic_t askedToEnd = 0;

void NoteRequestToEnd(int /*signal*/) {
    askedToEnd = 1;
}

GlWindow OpenPortraitWindow() {
    // With no display SDL falls back on a driver that shows nothing; that is only right when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects SDL's environment variable, so null means that nobody chose a driver.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw StartError(Video::noDisplayMessage);
    }
    // SDL would otherwise make mouse events out of touches, which FingerEvent already handles.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front reaches the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Whole units keep the shape at exactly 9:16. A usable height of 1080 gives 972, a unit of 60
    // and a window of 540 by 960.
    const int unit = std::max(smallestHeight, desktop.h * 9 / 10) / 16;
    return {9 * unit, 16 * unit, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

std::optional<WindowEvent> KeyEvent(Kind kind, const SDL_KeyboardEvent& key) {
    const bool isBack = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    // A key held down repeats its press, and only the first one counts.
    if (!isBack || key.repeat != 0) return std::nullopt;
    return WindowEvent{.kind = kind};
}

}  // namespace

Window::Window() : window(OpenPortraitWindow()) {
    SDL_SetWindowMinimumSize(window.Get(), smallestWidth, smallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // SDL holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
    std::signal(SIGTERM, NoteRequestToEnd);
    std::signal(SIGINT, NoteRequestToEnd);
}

std::vector<WindowEvent> Window::Poll() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const auto translated = Handle(event)) events.push_back(*translated);
    }
    return events;
}

bool Window::IsClosing() const {
    return closed || askedToEnd != 0;
}

PictureArea Window::Picture() const {
    int width = 0;
    int height = 0;
    // Drawable pixels can outnumber the window's own units on a dense display.
    SDL_GL_GetDrawableSize(window.Get(), &width, &height);
    return PictureArea::Fit(width, height);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.Get());
}

std::optional<WindowEvent> Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MouseEvent(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return MouseEvent(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                              event.button.y);
        case SDL_FINGERDOWN: return FingerEvent(Kind::Press, event.tfinger);
        case SDL_FINGERMOTION: return FingerEvent(Kind::Move, event.tfinger);
        case SDL_FINGERUP: return FingerEvent(Kind::Release, event.tfinger);
        case SDL_KEYDOWN: return KeyEvent(Kind::BackDown, event.key);
        case SDL_KEYUP: return KeyEvent(Kind::BackUp, event.key);
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_QUIT: closed = true; break;
        default: break;
    }
    return std::nullopt;
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimized = false; break;
        default: break;
    }
}

std::optional<WindowEvent> Window::MouseEvent(Kind kind, int x, int y) const {
    // The mouse shares id 0 with the first finger, so it keeps silent while any finger is down.
    if (!fingerIds.empty()) return std::nullopt;
    int width = 1;
    int height = 1;
    // Mouse positions come in window units and not in drawable pixels; as fractions they suit
    // both.
    SDL_GetWindowSize(window.Get(), &width, &height);
    return PointerEvent(kind, 0, static_cast<float>(x) / static_cast<float>(width),
                        static_cast<float>(y) / static_cast<float>(height));
}

std::optional<WindowEvent> Window::FingerEvent(Kind kind, const SDL_TouchFingerEvent& finger) {
    // A touchpad reports its fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // Comes before the lookup, so that a press finds its own entry. SDL's finger ids can be any
    // number, so each gets a small one.
    if (kind == Kind::Press) fingerIds.emplace(finger.fingerId, FreeFingerId());

    const auto known = fingerIds.find(finger.fingerId);
    // A move or release without a known press is dropped.
    if (known == fingerIds.end()) return std::nullopt;
    const int fingerId = known->second;
    // Frees the id for the next press, once it has been copied.
    if (kind == Kind::Release) fingerIds.erase(known);
    return PointerEvent(kind, fingerId, finger.x, finger.y);
}

// Gives the smallest id not in use: with 0 and 2 down, the next finger gets 1.
int Window::FreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(fingerIds, [&id](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

std::optional<WindowEvent> Window::PointerEvent(Kind kind, int fingerId, float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.Get(), &width, &height);
    const PictureArea picture = PictureArea::Fit(width, height);
    const auto across = [](float fraction, int whole, int start, int size) {
        return (fraction * static_cast<float>(whole) - static_cast<float>(start)) / static_cast<float>(size);
    };
    // Y is turned over, so 0 is the bottom of the picture and 1 the top. In a 1920 by 1080 window
    // the middle is pixel 960, and (960 - 656) / 607 is about 0.5.
    const WindowEvent event{kind, fingerId, across(x, width, picture.x, picture.width),
                            across(1 - y, height, picture.y, picture.height)};
    const bool onPicture = event.x >= 0 && event.x <= 1 && event.y >= 0 && event.y <= 1;
    // Only a press has to hit the picture. Moves and releases pass with values outside 0 to 1, so
    // a drag that leaves the picture still gets its end.
    if (kind == Kind::Press && !onPicture) return std::nullopt;
    return event;
}

}  // namespace platform
