// The game's window driven as the game drives it, against a made-up desktop on a made-up clock: where the window
// ends, that it stands nowhere else long enough for a player to see it, and that the game draws on meanwhile, under
// managers that answer at once, late or never, that are busy, put a window where they like and keep it there, hand it
// back from full screen in their own time or keep it there, hand back a window that the player maximised, or stop, and
// under none.

#include "engine/runtime/WindowDriver.h"
#include "engine/runtime/WindowSystem.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Clock = WindowPlacement::Clock;

/// A place where the window stands this long is one where a player sees it.
constexpr milliseconds SEEN_FOR = 10ms;
/// The grain of the made-up clock, finer than anything that a player sees: the game's loop wakes within one of it for
/// the manager's news.
constexpr milliseconds TICK = 1ms;
/// What the game spends on a picture, in which nobody looks at the window: drawn from pictures already on the GPU, it
/// was seen to take some milliseconds.
constexpr milliseconds PICTURE_TIME = 6ms;
/// What the first picture takes, as the pictures that it is drawn from are decoded and sent to the GPU: many frames.
constexpr milliseconds FIRST_PICTURE_TIME = 150ms;
/// After the launch and after each choice: how long a player gives the window to get where it goes, a few seconds,
/// which is longer than any manager here takes.
constexpr milliseconds QUIET_TIME = 3s;
/// After a choice of size or mode, a game that has drawn nothing for longer than this has hung before a player's eyes.
constexpr milliseconds PICTURE_AFTER_A_CHOICE_WITHIN = 250ms;
/// A game that calls on its loop this often at one instant, with no time passing, keeps a core busy for nothing, and
/// would never move a made-up clock on.
constexpr int MOST_CALLS_IN_AN_INSTANT = 100;
/// A window that goes from place to place more often than this in one stage flickers before a player's eyes.
constexpr std::size_t MOST_PLACES_IN_A_STAGE = 6;
/// No start waits on what cannot come: the window shows within a few frames of when the manager is free.
constexpr milliseconds SHOWN_WITHIN = 100ms;
/// A manager that is late to say what frame it gives says it within a few frames.
constexpr milliseconds LATE_ANSWER = 30ms;
/// A manager that tells the frame once the window shows tells it a moment after.
constexpr milliseconds TOLD_AFTER_SHOWING = 2ms;
/// The system tells the game's loop of a new size only in the events that it has sent some moments after.
constexpr milliseconds HEARD_AFTER = 2ms;
/// Busy with something else when the game starts, as a manager that has stopped for a while is.
constexpr milliseconds BUSY_TIME = 1500ms;

constexpr Clock::time_point LAUNCH{};

struct Screen {
    Rect monitor;
    /// What its panels leave.
    Rect usable;
};
/// A panel along the top.
constexpr Screen LARGE_SCREEN{{0, 0, 1920, 1080}, {0, 40, 1920, 1040}};
/// A panel along the bottom that leaves too little room for a medium window in its frame.
constexpr Screen SMALL_SCREEN{{0, 0, 1366, 768}, {0, 0, 1366, 742}};
/// No panels.
constexpr Screen BARE_SCREEN{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};

constexpr Size MEDIUM{1280, 720};
constexpr Size SMALL{854, 480};
/// Larger than any room here.
constexpr Size HUGE{1920, 1080};
/// A medium window fitted to the room that a small screen leaves in the manager's frame.
constexpr Size MEDIUM_ON_A_SMALL_SCREEN{1260, 709};

constexpr WindowFrame MANAGERS_FRAME{.top = 30, .left = 2, .bottom = 3, .right = 2};
/// What the game remembers from a run under another manager.
constexpr WindowFrame ANOTHER_MANAGERS_FRAME{.top = 22, .left = 6, .bottom = 6, .right = 6};
/// What a window is centred by where nobody says what frame it has.
const WindowFrame GUESSED_FRAME = WindowFrame::orUsual(std::nullopt);

/// What a manager says of the frame that it gives a window.
enum class Tells {
    /// As soon as it is asked.
    AtOnce,
    /// Within a few frames of being asked.
    Late,
    /// Takes the question and never answers it; tells the frame a moment after the window shows.
    OnlyOnceShown,
    /// Has no such question, and never tells the frame that it puts around a window.
    Never,
};

/// Where a manager puts a new window by its own rules rather than where the window asked to go.
struct OwnPlacement {
    /// Of the inside.
    Point corner;
    milliseconds afterShowing{0};
    /// Without a word to the window, as a manager that moves only the frame around it may do.
    bool silently = false;
    /// Takes each later move, and then puts the window back where it wants it.
    bool insists = false;
};

/// Near the top left, where some managers put a new window.
constexpr Point ITS_OWN_CORNER{10, 70};
/// How soon a manager that will not have a window elsewhere puts it back where it wants it.
constexpr milliseconds PUT_BACK_AFTER = 5ms;

/// How a manager hands a window back from full screen, to where it stood before.
struct HandBack {
    milliseconds after{0};
    /// In a frame of none until this long after it has handed the window back.
    milliseconds framedAfter{0};
    /// Takes the move asked with the leaving once it has handed the window back; otherwise it takes it as one within
    /// the full screen, and drops it.
    bool keepsTheMove = true;
    /// Takes a move asked after it has handed the window back only this long after it did.
    milliseconds movesLateBy{0};
    /// Stops for good when asked, before it hands the window back.
    bool stopsInstead = false;
    /// Takes no notice of the first ask to leave, as a manager that missed it would, and keeps the window in full
    /// screen until it is asked again.
    bool missesTheFirstAsk = false;
    /// Takes no notice of any ask to leave, and keeps the window in full screen.
    bool keepsItInFullScreen = false;
    /// Only in the midst of the game's drawing of a picture, after a picture has begun once `after` has passed: a busy
    /// manager may hand the window back at any moment.
    bool inTheMidstOfAPicture = false;
};

struct Manager {
    /// None where it frames nothing.
    std::optional<WindowFrame> frame = MANAGERS_FRAME;
    bool offersFullscreen = true;
    /// Says by the window's state whether it has the window in its full screen.
    bool tellsItsState = true;
    Tells tells = Tells::AtOnce;
    /// Takes nothing in hand from the launch until then: no question, move, show or full screen.
    milliseconds busyUntil{0};
    std::optional<OwnPlacement> placement;
    HandBack handBack;
    /// Stops for good then, and leaves what it was asked meanwhile undone; a window in its full screen stays at the
    /// monitor's size.
    std::optional<milliseconds> stopsAt;
};

std::string describe(const Rect& place) {
    return fmt::format("{} x {} at ({}, {})", place.width, place.height, place.x, place.y);
}

long since(Clock::time_point at) {
    return static_cast<long>((at - LAUNCH) / 1ms);
}

/// A monitor with its panels, the game's window on it, and the manager, if any, which does what it is asked as the
/// made-up clock reaches the time when it gets to it. Keeps the trail of where the window has stood.
class MadeUpDesktop : public WindowSystem {
public:
    /// Where the window's inside stands from `at` on.
    struct Step {
        Clock::time_point at;
        bool shown;
        Rect inside;
    };
    /// Where a shown window stood, and from when until when.
    struct Stand {
        Rect inside;
        Clock::time_point from, to;
    };

    /// With a window of `created` centred on the monitor, as the system makes it, still hidden. One that `holdsBack`
    /// shows a picture only where the window still has the size that it was drawn for, as the game's showing gate does
    /// on an X server; others show each.
    MadeUpDesktop(const Screen& screen, const std::optional<Manager>& manager, Size created, bool holdsBack)
        : mScreen(screen), mHoldsBack(holdsBack),
          mManager(manager), mInside{screen.monitor.x + std::floor((screen.monitor.width - created.width) / 2),
                                     screen.monitor.y + std::floor((screen.monitor.height - created.height) / 2),
                                     created.width, created.height} {
        mTrail.push_back({mNow, false, mInside});
        if (mManager && mManager->stopsAt)
            mPending.emplace(LAUNCH + *mManager->stopsAt, Act{[this] { stopManager(); }});
    }

    Clock::time_point now() const { return mNow; }

    void advanceTo(Clock::time_point now) {
        while (!mPending.empty() && mPending.begin()->first <= now) {
            const auto [at, act] = *mPending.begin();
            mPending.erase(mPending.begin());
            mNow = at;
            run(act);
        }
        mNow = now;
    }

    /// Whether the window has changed in a way that the program hears of since this was last taken.
    bool hasNews() const { return !mNews.empty(); }
    std::vector<WindowNews> takeNews() { return std::exchange(mNews, {}); }
    bool shown() const { return mShown; }
    bool fullscreen() const { return mFullscreen; }
    bool raised() const { return mRaised; }
    /// When the window's inside last changed its size.
    Clock::time_point sizedAt() const { return mSizedAt; }
    /// The frame that stands around the window now.
    WindowFrame around() const { return mAround; }

    std::vector<Stand> stands() const {
        std::vector<Stand> all;
        for (std::size_t each = 0; each < mTrail.size(); ++each) {
            const Clock::time_point until = each + 1 < mTrail.size() ? mTrail[each + 1].at : mNow;
            if (mTrail[each].shown)
                all.push_back({mTrail[each].inside, mTrail[each].at, until});
        }
        return all;
    }

    bool offersFullscreen() const override { return mManager && mManager->offersFullscreen; }
    std::optional<bool> fullscreenState() const override {
        return offersFullscreen() && mManager->tellsItsState ? std::optional(mFullscreen) : std::nullopt;
    }
    /// How often the manager has been asked to take the window out of its full screen.
    int asksToLeave() const { return mAsksToLeave; }
    /// How often it has been asked so once it had handed the window back, and before it put it in full screen again.
    int asksToLeaveOnceHandedBack() const { return mAsksToLeaveOnceHandedBack; }

    FrameForecast askFrame() override {
        if (!mManager)
            return FrameForecast::Unframed;
        switch (mManager->tells) {
        case Tells::AtOnce: byManager(0ms, {[this] { mExtents = framing(); }}); break;
        case Tells::Late: byManager(LATE_ANSWER, {[this] { mExtents = framing(); }}); break;
        case Tells::OnlyOnceShown: break;
        case Tells::Never: return FrameForecast::Unknown;
        }
        return FrameForecast::Asked;
    }

    std::optional<WindowFrame> frame() const override {
        if (mExtents)
            return mExtents;
        // A shown window that no manager holds has none.
        return mShown && !mHeld ? std::optional(WindowFrame{}) : std::nullopt;
    }

    Rect inside() const override { return mInside; }
    Rect usableBounds() const override { return mScreen.usable; }
    Rect monitorBounds() const override { return mScreen.monitor; }

    void moveInside(const Rect& place) override {
        byManager(std::max(0ms, std::chrono::ceil<milliseconds>(mTakesMovesFrom - mNow)), {[this, place] {
                      // Taken as a move within the full screen; and a maximised window fills the room whatever it asks.
                      if (mFullscreen || mMaximised)
                          return;
                      mInside = place;
                      if (mManager && mShown && mManager->placement && mManager->placement->insists)
                          byManager(PUT_BACK_AFTER, {[this, corner = mManager->placement->corner] {
                                        mInside.x = corner.x;
                                        mInside.y = corner.y;
                                    }});
                  }});
    }

    /// As the player does by the frame's button.
    void maximise() {
        byManager(0ms, {[this] {
                      const WindowFrame frame = framing();
                      mUnmaximised = mInside;
                      mMaximised = true;
                      mInside = {mScreen.usable.x + frame.left, mScreen.usable.y + frame.top,
                                 mScreen.usable.width - frame.left - frame.right,
                                 mScreen.usable.height - frame.top - frame.bottom};
                  }});
    }

    void forgetForetoldFrame() override { mExtents.reset(); }
    void enterFullscreenFromTheStart() override { mFullscreenAtFirst = true; }

    void enterFullscreen() override {
        if (offersFullscreen())
            byManager(0ms, {[this] { goFullscreen(); }});
    }

    void leaveFullscreenFor(const std::optional<Rect>& place) override {
        if (!offersFullscreen())
            return;
        ++mAsksToLeave;
        if (mHandedBack)
            ++mAsksToLeaveOnceHandedBack;
        const HandBack handBack = mManager->handBack;
        if (handBack.stopsInstead)
            return byManager(0ms, {[this] { stopManager(); }});
        if (handBack.keepsItInFullScreen || (handBack.missesTheFirstAsk && !std::exchange(mAskedToLeave, true)))
            return;
        const std::optional<Rect> move = handBack.keepsTheMove ? place : std::nullopt;
        const auto handItBack = [this, handBack, move] {
            // As one in full screen no longer, it stays as it is.
            if (!mFullscreen)
                return;
            mFullscreen = false;
            mHandedBack = true;
            mInside = move && !mMaximised ? *move : mRestore;
            mTakesMovesFrom = mNow + handBack.movesLateBy;
            if (handBack.framedAfter == 0ms) {
                frameIt();
                return;
            }
            mAround = {};
            tellFrame(WindowFrame{});
            byManager(handBack.framedAfter, {[this] { frameIt(); }});
        };
        if (handBack.inTheMidstOfAPicture) {
            mInTheMidstOfAPicture = {mNow + handBack.after, handItBack};
            return;
        }
        byManager(handBack.after, {handItBack});
    }

    /// As another program, or the player by the window's frame, does: `steps` sizes, the first at once, each this much
    /// smaller than the one before and this long after it.
    void shrink(int steps, double by, milliseconds apart) {
        const Act step{[this, by] {
            mInside.width -= by;
            mInside.height -= by;
        }};
        run(step);
        for (int each = 1; each < steps; ++each)
            mPending.emplace(mNow + each * apart, step);
    }

    /// As the player does by dragging the window's frame.
    void moveBy(double x, double y) {
        byManager(0ms, {[this, x, y] {
                      mInside.x += x;
                      mInside.y += y;
                  }});
    }

    /// As a manager does by a key of its own: says that the window is in its full screen, and sizes it for it only in
    /// the midst of the game's next picture.
    void fullscreenByItsOwnKey() {
        byManager(0ms, {[this] {
                      mRestore = mInside;
                      mFullscreen = true;
                      mAround = {};
                      tellFrame(WindowFrame{});
                      mInTheMidstOfAPicture = {mNow, [this] { mInside = mScreen.monitor; }};
                  }});
    }

    /// What the display tells the program of the window that changes nothing of it: the keyboard's focus, the pointer,
    /// or a property such as the time of the player's last key press or click; or that what it showed was lost.
    void tell(WindowNews news) { mNews.push_back(news); }

    /// How many pictures were shown through the gate, in which a system holds the display.
    int picturesHeld() const { return mPicturesHeld; }

    /// As the game begins to draw a picture.
    void pictureBegins() {
        if (mInTheMidstOfAPicture && mNow >= mInTheMidstOfAPicture->first)
            byManager(TICK, {std::exchange(mInTheMidstOfAPicture, std::nullopt)->second});
    }

    void unmaximise() override {
        byManager(0ms, {[this] {
                      if (std::exchange(mMaximised, false))
                          mInside = mUnmaximised;
                  }});
    }
    void raise() override { mRaised = true; }
    bool showIfSized(Size drawnFor, const std::function<void()>& show) const override {
        ++mPicturesHeld;
        if (mHoldsBack && (mInside.width != drawnFor.width || mInside.height != drawnFor.height))
            return false;
        show();
        return true;
    }

    /// Returns once the window shows, as the system's show does.
    void show() override {
        byManager(0ms, {[this] { showNow(); }});
        for (const Clock::time_point until = mNow + QUIET_TIME; !mShown && mNow < until;)
            advanceTo(mNow + TICK);
    }

private:
    struct Act {
        std::function<void()> act;
        /// Unheard by the program.
        bool silent = false;
    };

    /// What a move, a show, full screen or an answer takes: at once where no manager runs, and otherwise once the
    /// manager gets to it.
    void byManager(milliseconds delay, const Act& act) {
        if (!mManager)
            return run(act);
        const Clock::time_point at = std::max(mNow, LAUNCH + mManager->busyUntil) + delay;
        if (at <= mNow)
            return run(act);
        mPending.emplace(at, act);
    }

    void run(const Act& act) {
        const auto placed = std::tuple(mShown, mInside.x, mInside.y);
        const Size size{mInside.width, mInside.height};
        const auto managed = std::tuple(mExtents, mAround, mFullscreen);
        act.act();
        if (managed != std::tuple(mExtents, mAround, mFullscreen))
            mNews.push_back(WindowNews::Managed);
        // The loop tells of a new size itself, once it has heard of it.
        if (size != Size{mInside.width, mInside.height})
            mSizedAt = mNow;
        if (placed != std::tuple(mShown, mInside.x, mInside.y) && !act.silent)
            mNews.push_back(WindowNews::Moved);
        if (mTrail.back().shown != mShown || mTrail.back().inside != mInside)
            mTrail.push_back({mNow, mShown, mInside});
    }

    void showNow() {
        mShown = true;
        if (!mManager)
            return;
        mHeld = true;
        if (mFullscreenAtFirst && mManager->offersFullscreen)
            return goFullscreen();
        mAround = framing();
        if (mManager->tells == Tells::OnlyOnceShown)
            byManager(TOLD_AFTER_SHOWING, {[this] { mExtents = framing(); }});
        if (const std::optional<OwnPlacement> own = mManager->placement)
            byManager(own->afterShowing, {[this, corner = own->corner] {
                                              mInside.x = corner.x;
                                              mInside.y = corner.y;
                                          },
                                          own->silently});
    }

    void goFullscreen() {
        mRestore = mInside;
        mInside = mScreen.monitor;
        mFullscreen = true;
        mHandedBack = false;
        mAround = {};
        tellFrame(WindowFrame{});
    }

    void frameIt() {
        mAround = framing();
        tellFrame(framing());
    }

    void tellFrame(const WindowFrame& frame) {
        if (mManager->tells != Tells::Never)
            mExtents = frame;
    }

    WindowFrame framing() const { return mManager->frame.value_or(WindowFrame{}); }

    void stopManager() {
        mManager.reset();
        mPending.clear();
        mHeld = false;
        mAround = {};
        mFullscreen = false;
        mMaximised = false;
    }

    Screen mScreen;
    bool mHoldsBack;
    std::optional<Manager> mManager;
    Clock::time_point mNow = LAUNCH;
    /// In the order asked, where they are due at the same time.
    std::multimap<Clock::time_point, Act> mPending;
    std::vector<WindowNews> mNews;
    bool mShown = false;
    /// In a frame of the manager's: a shown window that nobody holds so has a frame of none, whatever was said of it.
    bool mHeld = false;
    Rect mInside;
    WindowFrame mAround;
    /// What the manager has said of the frame, which the window keeps until someone takes it away.
    std::optional<WindowFrame> mExtents;
    bool mFullscreen = false;
    bool mFullscreenAtFirst = false;
    /// Whether the window has asked to leave full screen before.
    bool mAskedToLeave = false;
    /// Out of full screen, as the manager has handed it back.
    bool mHandedBack = false;
    int mAsksToLeave = 0;
    int mAsksToLeaveOnceHandedBack = 0;
    /// Due from then on, in the midst of the next picture: a hand-back, or a size for a full screen.
    std::optional<std::pair<Clock::time_point, std::function<void()>>> mInTheMidstOfAPicture;
    /// Where a manager hands the window back from full screen.
    Rect mRestore;
    bool mMaximised = false;
    /// Where it goes back to once no longer maximised.
    Rect mUnmaximised;
    /// Before then, a manager that has just handed the window back holds moves back.
    Clock::time_point mTakesMovesFrom = LAUNCH;
    bool mRaised = false;
    Clock::time_point mSizedAt = LAUNCH;
    mutable int mPicturesHeld = 0;
    std::vector<Step> mTrail;
};

/// Full screen on or off, as a toggle sets it.
enum class Mode { Fullscreen, Windowed };
/// The player maximises the window by its frame's button, which the manager does and the game hears of only after.
struct Maximise {};
/// What the player chooses once the window has settled: a size, which leaves full screen where the window is in it,
/// as the options and the fullscreen key do, a mode, or a maximised window.
using Choice = std::variant<Size, Mode, Maximise>;

/// Where the window is to be shown first.
enum class FirstShown {
    /// Where it stays.
    WhereItStays,
    /// Elsewhere, for a moment before it is put right: the frame that it shows in had to be guessed, or the manager
    /// put it somewhere of its own.
    ElsewhereForAMoment,
};

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

/// The loop around the game's window on a made-up machine: the made-up clock, the desktop's news of the window, and
/// pictures that take their time. Counts the calls made at one instant of it, so that a game that would spin with
/// no time passing moves it on and is told of, rather than hanging.
class MadeUpLoop : public WindowDriver::Loop {
public:
    explicit MadeUpLoop(MadeUpDesktop& desktop)
        : mDesktop(desktop), mHeard{desktop.inside().width, desktop.inside().height} {}

    void attach(WindowDriver& driver) { mDriver = &driver; }

    Clock::time_point now() const override {
        count();
        return mDesktop.now();
    }
    void sleepUntil(Clock::time_point until) override {
        count();
        while (mDesktop.now() < until)
            tick();
    }
    void waitForNews(milliseconds within) override {
        count();
        for (const Clock::time_point until = mDesktop.now() + within;
             mDesktop.now() < until && !mDesktop.hasNews() && !newSizeToHear();)
            tick();
    }
    void pumpEvents() override {
        count();
        hear();
    }
    void handleEvents() override {
        count();
        hear();
        for (const WindowNews news : mDesktop.takeNews())
            mDriver->hear(news);
    }
    Size heardSize() const override { return mHeard; }
    /// Laid out for the size heard of as it begins, while the manager goes on meanwhile.
    bool paint() override {
        const Size drawnFor = mHeard;
        const Clock::time_point begun = mDesktop.now();
        mDesktop.pictureBegins();
        const milliseconds time = mFirstDrawnAt ? PICTURE_TIME : FIRST_PICTURE_TIME;
        for (const Clock::time_point until = mDesktop.now() + time; mDesktop.now() < until;)
            tick();
        if (!mFirstDrawnAt)
            mFirstDrawnAt = mDesktop.now();
        return mDriver->showPicture(drawnFor, [&] {
            // Drawn into a hidden window, it is never seen.
            if (mDesktop.shown())
                mPictures.push_back(
                    {begun, mDesktop.now(), drawnFor, Size{mDesktop.inside().width, mDesktop.inside().height}});
        });
    }
    void finishDrawing() override {}
    void showBlack() override {
        if (mDesktop.shown())
            mBlackAt.push_back(mDesktop.now());
    }
    void keepUp() override { count(); }
    bool lost() const override { return false; }
    bool isActive() const override { return !mOutOfFocus; }

    /// As the game does once it has been out of focus a moment: it sleeps from then on.
    void goOutOfFocus() { mOutOfFocus = true; }

    void tick() const {
        mDesktop.advanceTo(mDesktop.now() + TICK);
        mCalls = 0;
    }
    struct Picture {
        Clock::time_point begun;
        /// When it showed.
        Clock::time_point at;
        Size drawnFor;
        /// The inside of the window that it showed in.
        Size shownIn;
    };
    const std::vector<Picture>& pictures() const { return mPictures; }
    /// When the shown window was cleared to black.
    const std::vector<Clock::time_point>& blackAt() const { return mBlackAt; }
    /// When the first picture was drawn, shown or not.
    std::optional<Clock::time_point> firstDrawnAt() const { return mFirstDrawnAt; }
    /// The most calls made at one instant, up to where it moved the clock on for the game.
    int mostCallsInAnInstant() const { return mMostCalls; }

private:
    void count() const {
        mMostCalls = std::max(mMostCalls, ++mCalls);
        if (mCalls >= MOST_CALLS_IN_AN_INSTANT)
            tick();
    }

    bool newSizeToHear() const {
        return Size{mDesktop.inside().width, mDesktop.inside().height} != mHeard &&
               mDesktop.now() - mDesktop.sizedAt() >= HEARD_AFTER;
    }

    /// As the system takes in the display's events, and has the window's new size from them only some moments after
    /// the server has it.
    void hear() {
        if (!newSizeToHear())
            return;
        mHeard = {mDesktop.inside().width, mDesktop.inside().height};
        mDriver->hear(WindowNews::Resized);
    }

    MadeUpDesktop& mDesktop;
    WindowDriver* mDriver = nullptr;
    Size mHeard;
    mutable int mCalls = 0;
    mutable int mMostCalls = 0;
    std::vector<Picture> mPictures;
    std::vector<Clock::time_point> mBlackAt;
    std::optional<Clock::time_point> mFirstDrawnAt;
    bool mOutOfFocus = false;
};

/// One run of the game's window, driven by the game's own driver in the game's frame loop: shown once what it first
/// shows is ready, followed between frames and while the loop waits for the next, and given the player's choices
/// within a frame, as the game's options and keys do.
class WindowRun {
public:
    WindowRun(const Screen& screen, const std::optional<Manager>& manager,
              const std::optional<ForeseenWindow>& foreseen, bool holdsBack = true)
        : mDesktop(screen, manager, foreseen ? foreseen->size : MEDIUM, holdsBack), mLoop(mDesktop),
          mDriver(mDesktop, mLoop, foreseen) {
        mLoop.attach(mDriver);
    }

    /// Returns once the window shows with its first picture.
    void open() { mDriver.show(); }

    void runFor(milliseconds time) {
        for (const Clock::time_point until = mDesktop.now() + time; mDesktop.now() < until;)
            mDriver.frame([](Clock::duration) {});
    }

    /// Within a frame of the game's, and where given, the game goes out of focus with it.
    void choose(const Choice& choice, bool outOfFocus = false) {
        mDriver.frame([&](Clock::duration) {
            std::visit(Overloaded{[&](Size size) { mDriver.setMode({.size = size}); },
                                  [&](Mode mode) { mDriver.setMode({.fullscreen = mode == Mode::Fullscreen}); },
                                  [&](Maximise) { mDesktop.maximise(); }},
                       choice);
            if (outOfFocus)
                mLoop.goOutOfFocus();
        });
    }

    Clock::time_point now() const { return mDesktop.now(); }
    MadeUpDesktop& desktop() { return mDesktop; }
    const MadeUpDesktop& desktop() const { return mDesktop; }
    const MadeUpLoop& loop() const { return mLoop; }
    const WindowPlacement& placement() const { return mDriver.placement(); }

private:
    MadeUpDesktop mDesktop;
    MadeUpLoop mLoop;
    WindowDriver mDriver;
};

struct Case {
    const char* name;
    std::optional<Manager> manager;
    std::optional<ForeseenWindow> foreseen;
    std::vector<Choice> choices;
    /// The size of the window's inside where it ends, whole and centred in what the panels leave; none where it ends
    /// in full screen, covering the monitor.
    std::optional<Size> endsAt;
    FirstShown firstShown = FirstShown::WhereItStays;
    Screen screen = LARGE_SCREEN;
    /// Where it is not the frame that the manager gives: the one that the placement had to go by.
    std::optional<WindowFrame> centredBy;
    /// Where a manager that will not have it elsewhere keeps the corner of its inside, rather than centred.
    std::optional<Point> keptAt;
    /// Whether the system shows a picture only where the window still has the size that it was drawn for.
    bool holdsBackPictures = true;
    /// Where the game goes out of focus as the player chooses, as a busy manager may keep the focus from it for a
    /// while, and sleeps from then on.
    bool outOfFocus = false;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

ForeseenWindow windowed(std::optional<WindowFrame> remembered = std::nullopt, Size size = MEDIUM) {
    return {.size = size, .fullscreen = false, .frame = remembered};
}

ForeseenWindow fullscreen(std::optional<WindowFrame> remembered = std::nullopt) {
    return {.size = MEDIUM, .fullscreen = true, .frame = remembered};
}

const Manager WITHOUT_FULLSCREEN{.offersFullscreen = false};
/// Hands the window back to where it stood before, and drops the move asked with the leaving.
const Manager DROPPING_THE_MOVE{.handBack = {.keepsTheMove = false}};
const Manager FRAMING_LATE_AFTER_HAND_BACK{.handBack = {.after = 20ms, .framedAfter = 5ms}};
/// Hands the window back late, and takes a move asked after that only some tens of milliseconds later.
const Manager HANDING_BACK_LATE{.handBack = {.after = 40ms, .movesLateBy = 30ms}};
/// Stops for good while the window is in its full screen, long before the player leaves it.
const Manager STOPPING_IN_FULL_SCREEN{.stopsAt = 1s};

const std::vector<Case> CASES{
    // Windowed starts.
    {"TellsItsFrameAtOnce", Manager{}, windowed(), {}, MEDIUM},
    {"TellsItsFrameLate", Manager{.tells = Tells::Late}, windowed(), {}, MEDIUM},
    {"TellsItsFrameOnlyOnceShownWithTheFrameRemembered",
     Manager{.tells = Tells::OnlyOnceShown},
     windowed(MANAGERS_FRAME),
     {},
     MEDIUM},
    {"TellsItsFrameOnlyOnceShownWithNoFrameRemembered",
     Manager{.tells = Tells::OnlyOnceShown},
     windowed(),
     {},
     MEDIUM,
     FirstShown::ElsewhereForAMoment},
    {"NoManager", std::nullopt, windowed(), {}, MEDIUM},
    {"FramesAndNeverTells",
     Manager{.tells = Tells::Never},
     windowed(),
     {},
     MEDIUM,
     FirstShown::WhereItStays,
     LARGE_SCREEN,
     GUESSED_FRAME},
    {"BusyWithTheFrameRemembered", Manager{.busyUntil = BUSY_TIME}, windowed(MANAGERS_FRAME), {}, MEDIUM},
    {"BusyWithAnotherManagersFrameRemembered",
     Manager{.busyUntil = BUSY_TIME},
     windowed(ANOTHER_MANAGERS_FRAME),
     {},
     MEDIUM,
     FirstShown::ElsewhereForAMoment},
    {"PutsItElsewhereAsItShowsIt",
     Manager{.placement = OwnPlacement{.corner = ITS_OWN_CORNER}},
     windowed(),
     {},
     MEDIUM,
     FirstShown::ElsewhereForAMoment},
    {"MovesItElsewhereUnheardAMomentAfterItShows",
     Manager{.placement = OwnPlacement{.corner = ITS_OWN_CORNER, .afterShowing = 2ms, .silently = true}},
     windowed(),
     {},
     MEDIUM},
    {"OpensFittedToARoomTooSmallForIt",
     Manager{},
     windowed(MANAGERS_FRAME),
     {},
     MEDIUM_ON_A_SMALL_SCREEN,
     FirstShown::WhereItStays,
     SMALL_SCREEN},

    // Full-screen starts.
    {"InTheManagersFullScreen", Manager{}, fullscreen(), {}, std::nullopt},
    {"LeavesTheManagersFullScreenForTheSameSize", Manager{}, fullscreen(), {MEDIUM}, MEDIUM},
    {"LeavesTheManagersFullScreenForAnotherSize", Manager{}, fullscreen(), {SMALL}, SMALL},
    {"LeavesTheManagersFullScreenForWhereItStoodBefore", Manager{}, fullscreen(), {Mode::Windowed}, MEDIUM},
    {"IsHandedBackLate", HANDING_BACK_LATE, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackLateWithoutTheMoveAsked",
     Manager{.handBack = {.after = 40ms, .keepsTheMove = false}},
     fullscreen(),
     {SMALL},
     SMALL},
    {"IsHandedBackLongAfterTheHostStoppedWaiting", Manager{.handBack = {.after = 400ms}}, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackInAFrameOfNoneForTheSameSize", FRAMING_LATE_AFTER_HAND_BACK, fullscreen(), {MEDIUM}, MEDIUM},
    {"IsHandedBackInAFrameOfNoneForAnotherSize", FRAMING_LATE_AFTER_HAND_BACK, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackWhereItStoodWithoutTheMoveAsked", DROPPING_THE_MOVE, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackWhenAskedAgainByAManagerThatMissedTheFirstAsk",
     Manager{.handBack = {.missesTheFirstAsk = true}},
     fullscreen(),
     {SMALL},
     SMALL},
    {"IsHandedBackLateWithoutTheMoveAskedByAManagerThatMissedTheFirstAsk",
     Manager{.handBack = {.after = 40ms, .keepsTheMove = false, .missesTheFirstAsk = true}},
     fullscreen(),
     {SMALL},
     SMALL},
    // Where the manager does not say whether it has the window in its full screen, one of the monitor's size is.
    {"IsHandedBackWhenAskedAgainByAManagerThatMissedTheFirstAskAndSaysNothingOfItsFullScreen",
     Manager{.tellsItsState = false, .handBack = {.missesTheFirstAsk = true}},
     fullscreen(),
     {SMALL},
     SMALL},
    {"IsHandedBackAtTheMonitorsOwnSizeWithNoFrameOnAScreenWithNoPanels",
     Manager{.frame = std::nullopt},
     fullscreen(),
     {HUGE},
     HUGE,
     FirstShown::WhereItStays,
     BARE_SCREEN},
    {"IsKeptInFullScreenByAManagerThatTakesNoNoticeOfTheAsksToLeave",
     Manager{.handBack = {.keepsItInFullScreen = true}},
     fullscreen(),
     {SMALL},
     std::nullopt},
    {"IsHandedBackInTheMidstOfAPicture",
     Manager{.handBack = {.after = 50ms, .inTheMidstOfAPicture = true}},
     fullscreen(),
     {SMALL},
     SMALL},
    {"IsNeverHandedBackByAManagerThatStopsWhenAskedToLeave",
     Manager{.handBack = {.stopsInstead = true}},
     fullscreen(),
     {SMALL},
     SMALL},
    {"LeavesTheFullScreenOfAManagerThatStoppedForWhereItStoodBefore",
     STOPPING_IN_FULL_SCREEN,
     fullscreen(),
     {Mode::Windowed},
     MEDIUM},
    {"LeavesTheFullScreenOfAManagerThatStoppedForAnotherSize", STOPPING_IN_FULL_SCREEN, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackByAManagerThatTellsItsFrameOnlyOnceShown",
     Manager{.tells = Tells::OnlyOnceShown},
     fullscreen(),
     {MEDIUM},
     MEDIUM},
    {"FillsTheMonitorWhereTheManagerOffersNoFullScreen", WITHOUT_FULLSCREEN, fullscreen(), {}, std::nullopt},
    {"LeavesTheMonitorItFilledForTheSameSize", WITHOUT_FULLSCREEN, fullscreen(), {MEDIUM}, MEDIUM},
    {"LeavesTheMonitorItFilledForWhereItStoodBefore", WITHOUT_FULLSCREEN, fullscreen(), {Mode::Windowed}, MEDIUM},
    {"FillsTheMonitorWithoutAManager", std::nullopt, fullscreen(), {}, std::nullopt},
    {"LeavesTheMonitorItFilledWithoutAManagerForAnotherSize", std::nullopt, fullscreen(), {SMALL}, SMALL},
    {"FillsTheMonitorWhereTheManagerStopsInItsFullScreen", STOPPING_IN_FULL_SCREEN, fullscreen(), {}, std::nullopt},
    {"FillsTheMonitorWhereTheManagerStopsForGoodBeforeItShows",
     Manager{.tells = Tells::OnlyOnceShown, .stopsAt = 20ms},
     fullscreen(),
     {},
     std::nullopt},

    // Choices in a window.
    {"AnotherSizeChosenInAWindow", Manager{}, windowed(), {SMALL}, SMALL},
    {"AnotherSizeChosenInAWindowThatThePlayerMaximised", Manager{}, windowed(), {Maximise{}, SMALL}, SMALL},
    {"FullScreenLeftForAnotherSizeInAWindowThatThePlayerMaximised",
     Manager{},
     windowed(),
     {Maximise{}, Mode::Fullscreen, SMALL},
     SMALL},
    {"AnotherSizeChosenUnderAManagerThatKeepsTheWindowWhereItPutIt",
     Manager{.placement = OwnPlacement{.corner = ITS_OWN_CORNER, .insists = true}},
     windowed(),
     {SMALL},
     SMALL,
     FirstShown::WhereItStays,
     LARGE_SCREEN,
     std::nullopt,
     ITS_OWN_CORNER},
    {"ASizeTooLargeForTheRoomChosenInAWindow",
     Manager{},
     windowed(MANAGERS_FRAME, SMALL),
     {HUGE},
     MEDIUM_ON_A_SMALL_SCREEN,
     FirstShown::WhereItStays,
     SMALL_SCREEN},
    {"FullScreenChosenInAWindowAndLeftForAnotherSize", Manager{}, windowed(), {Mode::Fullscreen, SMALL}, SMALL},
    // Where the system shows every picture, as on other displays than an X server: only the driver's wait for the size
    // to be heard of keeps a picture of the size before out of the window.
    {.name = "AnotherSizeChosenInAWindowWhereEveryPictureShows",
     .manager = Manager{},
     .foreseen = windowed(),
     .choices = {SMALL},
     .endsAt = SMALL,
     .holdsBackPictures = false},
    {.name = "FullScreenLeftForAnotherSizeWhereEveryPictureShows",
     .manager = Manager{},
     .foreseen = fullscreen(),
     .choices = {SMALL},
     .endsAt = SMALL,
     .holdsBackPictures = false},
    {"FullScreenChosenInAWindowWithoutAManagerAndLeft",
     std::nullopt,
     windowed(),
     {Mode::Fullscreen, Mode::Windowed},
     MEDIUM},

    // A choice after which the game sleeps, out of focus, while the manager takes its time.
    {.name = "IsHandedBackLongAfterTheHostStoppedWaitingWhileTheGameIsOutOfFocus",
     .manager = Manager{.handBack = {.after = 400ms}},
     .foreseen = fullscreen(),
     .choices = {SMALL},
     .endsAt = SMALL,
     .outOfFocus = true},
};

bool whole(const Rect& outer, const Rect& room) {
    return outer.x >= room.x && outer.y >= room.y && outer.right() <= room.right() && outer.bottom() <= room.bottom();
}

/// With as much of `room` left on either side and above as below, give or take a unit where what is left is odd.
bool centred(const Rect& outer, const Rect& room) {
    return std::abs((outer.x - room.x) - (room.right() - outer.right())) <= 1 &&
           std::abs((outer.y - room.y) - (room.bottom() - outer.bottom())) <= 1;
}

Rect outside(const Rect& inside, const WindowFrame& frame) {
    return {inside.x - frame.left, inside.y - frame.top, inside.width + frame.left + frame.right,
            inside.height + frame.top + frame.bottom};
}

class WindowPlacementCases : public testing::TestWithParam<Case> {};

TEST_P(WindowPlacementCases, EndsInItsPlaceAndStandsNowhereElseLongEnoughToBeSeen) {
    const Case& each = GetParam();
    WindowRun run(each.screen, each.manager, each.foreseen, each.holdsBackPictures);
    run.open();
    // Where it stood when the player chose, or at the end.
    std::vector<Clock::time_point> chosenAt;
    std::vector<Rect> settledAt;
    // A manager that keeps the window in full screen is taken at its word only once the game has asked it twice, and
    // waited each time as for a busy one.
    const milliseconds afterEachChoice = each.manager && each.manager->handBack.keepsItInFullScreen
                                             ? 2 * WindowPlacement::HAND_BACK_GRACE + QUIET_TIME
                                             : QUIET_TIME;
    run.runFor(QUIET_TIME);
    for (const Choice& choice : each.choices) {
        settledAt.push_back(run.desktop().inside());
        chosenAt.push_back(run.now());
        run.choose(choice, each.outOfFocus);
        run.runFor(afterEachChoice);
    }
    settledAt.push_back(run.desktop().inside());

    const MadeUpDesktop& desktop = run.desktop();
    const std::vector<MadeUpDesktop::Stand> stands = desktop.stands();
    std::string trail;
    for (const MadeUpDesktop::Stand& stand : stands)
        trail += fmt::format("\n  {} from {} to {} ms", describe(stand.inside), since(stand.from), since(stand.to));
    SCOPED_TRACE("where the window stood:" + trail);

    const Rect inside = desktop.inside();
    if (each.keptAt) {
        EXPECT_EQ(inside.width, each.endsAt->width);
        EXPECT_EQ(inside.height, each.endsAt->height);
        EXPECT_TRUE(inside.x == each.keptAt->x && inside.y == each.keptAt->y) << describe(inside);
    } else if (each.endsAt) {
        EXPECT_EQ(inside.width, each.endsAt->width);
        EXPECT_EQ(inside.height, each.endsAt->height);
        EXPECT_TRUE(whole(outside(inside, desktop.around()), each.screen.usable)) << describe(inside);
        EXPECT_TRUE(centred(outside(inside, each.centredBy.value_or(desktop.around())), each.screen.usable))
            << describe(inside);
    } else {
        EXPECT_TRUE(inside == each.screen.monitor) << describe(inside);
        // Over the panels, as a manager's full screen is.
        EXPECT_TRUE(desktop.fullscreen() || desktop.raised());
    }
    EXPECT_EQ(run.placement().isFullscreen(), !each.endsAt) << "the mode that the game tells";
    // Waits for nothing more.
    EXPECT_FALSE(run.placement().nextLook(run.now()));
    EXPECT_FALSE(run.placement().awaitsManager(run.now()));
    // A window is asked to leave full screen once for a choice, and once more where the manager has not let it go by
    // then, but never once the manager has.
    EXPECT_LE(desktop.asksToLeave(), 2 * static_cast<int>(each.choices.size()));
    EXPECT_EQ(desktop.asksToLeaveOnceHandedBack(), 0);

    ASSERT_FALSE(stands.empty());
    // From when the manager is free to show it and the game has its first picture ready.
    ASSERT_TRUE(run.loop().firstDrawnAt());
    const Clock::time_point ready =
        std::max(LAUNCH + (each.manager ? each.manager->busyUntil : 0ms), *run.loop().firstDrawnAt());
    EXPECT_LE(stands.front().from - ready, SHOWN_WITHIN);
    EXPECT_EQ(stands.front().inside == settledAt.front(), each.firstShown == FirstShown::WhereItStays)
        << "first shown " << describe(stands.front().inside);
    // Each place is held to where the window stood at the end of the stage, launch or choice, in which it came there.
    std::vector<std::size_t> placesInStage(settledAt.size());
    for (const MadeUpDesktop::Stand& stand : stands) {
        const auto stage = static_cast<std::size_t>(std::ranges::upper_bound(chosenAt, stand.from) - chosenAt.begin());
        ++placesInStage[stage];
        if (stand.to - stand.from >= SEEN_FOR)
            EXPECT_TRUE(stand.inside == settledAt[stage])
                << describe(stand.inside) << " from " << since(stand.from) << " ms";
    }
    EXPECT_LE(std::ranges::max(placesInStage), MOST_PLACES_IN_A_STAGE);
    // A choice that moves the window moves it as soon as the manager hands it over, not once the game tires of
    // waiting: a place held on from before the choice is counted above in the stage that it began in.
    // One that missed the ask hands it over once asked again, which a player waits for as for the window to get where
    // it goes at all; and one that does so in the midst of a picture, once the game draws again.
    const milliseconds handedOverWithin = !each.manager                              ? SEEN_FOR
                                          : each.manager->handBack.missesTheFirstAsk ? QUIET_TIME
                                          : each.manager->handBack.inTheMidstOfAPicture
                                              ? each.manager->handBack.after + PICTURE_AFTER_A_CHOICE_WITHIN
                                              : each.manager->handBack.after + SEEN_FOR;
    for (std::size_t choice = 0; choice < chosenAt.size(); ++choice) {
        if (settledAt[choice + 1] == settledAt[choice])
            continue;
        const auto left = std::ranges::find_if(stands, [&](const MadeUpDesktop::Stand& stand) {
            return stand.from >= chosenAt[choice] && stand.inside != settledAt[choice];
        });
        ASSERT_NE(left, stands.end());
        EXPECT_LE(left->from - chosenAt[choice], handedOverWithin)
            << "chosen at " << since(chosenAt[choice]) << " ms, left " << describe(settledAt[choice]) << " at "
            << since(left->from) << " ms";
    }

    // The window shows with its picture, not black for many frames while the first one is drawn.
    std::vector<Clock::time_point> pictures;
    for (const MadeUpLoop::Picture& picture : run.loop().pictures())
        pictures.push_back(picture.at);
    const auto firstPicture = std::ranges::lower_bound(pictures, stands.front().from);
    ASSERT_NE(firstPicture, pictures.end());
    EXPECT_LE(std::chrono::duration_cast<milliseconds>(*firstPicture - stands.front().from), SEEN_FOR)
        << "shown at " << since(stands.front().from) << " ms";
    // Every picture that shows is drawn for the size of the window that it shows in, not cut or in a corner of it.
    for (const MadeUpLoop::Picture& picture : run.loop().pictures())
        EXPECT_TRUE(picture.drawnFor == picture.shownIn)
            << "at " << since(picture.at) << " ms, drawn for " << picture.drawnFor.width << " x "
            << picture.drawnFor.height << " in " << picture.shownIn.width << " x " << picture.shownIn.height;
    // A desktop may keep what the window showed last as the manager moves, frames and sizes it, until the game draws
    // again: a picture of the size before, in a window of another size, for as long as a player sees it, would be one
    // cut or in a corner.
    std::vector<std::pair<Clock::time_point, std::optional<Size>>> shown;
    for (const MadeUpLoop::Picture& picture : run.loop().pictures())
        shown.emplace_back(picture.at, picture.drawnFor);
    for (const Clock::time_point black : run.loop().blackAt())
        shown.emplace_back(black, std::nullopt);
    std::ranges::stable_sort(shown, {}, [](const auto& each) { return each.first; });
    for (std::size_t each = 0; each < shown.size(); ++each) {
        const Clock::time_point until = each + 1 < shown.size() ? shown[each + 1].first : run.now();
        for (const MadeUpDesktop::Stand& stand : stands) {
            const auto seen = std::min(until, stand.to) - std::max(shown[each].first, stand.from);
            const std::optional<Size> drawnFor = shown[each].second;
            if (drawnFor && *drawnFor != Size{stand.inside.width, stand.inside.height})
                EXPECT_LT(seen, SEEN_FOR) << "drawn for " << drawnFor->width << " x " << drawnFor->height
                                          << ", shown at " << since(shown[each].first) << " ms, in "
                                          << describe(stand.inside) << " from " << since(stand.from) << " ms";
        }
    }
    // The last one is drawn for the size that the window ends at, also where the game sleeps meanwhile.
    ASSERT_FALSE(run.loop().pictures().empty());
    const Size lastShownIn = run.loop().pictures().back().shownIn;
    EXPECT_TRUE(lastShownIn.width == inside.width && lastShownIn.height == inside.height)
        << "the last picture shown was in " << lastShownIn.width << " x " << lastShownIn.height;
    // The game draws on while the manager takes its time.
    for (const Clock::time_point chosen : chosenAt) {
        const auto next = std::ranges::lower_bound(pictures, chosen);
        ASSERT_NE(next, pictures.end());
        EXPECT_LE(std::chrono::duration_cast<milliseconds>(*next - chosen), PICTURE_AFTER_A_CHOICE_WITHIN)
            << "chosen at " << since(chosen) << " ms";
    }
    EXPECT_LT(run.loop().mostCallsInAnInstant(), MOST_CALLS_IN_AN_INSTANT);
}

INSTANTIATE_TEST_SUITE_P(, WindowPlacementCases, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

/// What happens to a window that stands where it goes, long after it last changed size, without the game's asking.
struct Happening {
    const char* name;
    std::function<void(MadeUpDesktop&)> happen;
    /// Whether the window may change size after it, so that each picture is to pass the system's gate.
    bool mayChangeSize;
};

TEST(AWindowLongAfterItsLastChangeOfSize, HasItsPicturesPassTheGateOnlyWhereTheDisplaySaysThatItsSizeMayChange) {
    /// How many steps a player drags the frame's corner by, each a few milliseconds after the one before: several of
    /// them in the midst of a picture.
    constexpr int DRAGGED_STEPS = 40;
    const Happening happenings[] = {
        {"the player types, clicks or moves the pointer, or the window gains or loses the keyboard's focus",
         [](MadeUpDesktop& desktop) { desktop.tell(WindowNews::Unplaced); }, false},
        {"what the window showed is lost", [](MadeUpDesktop& desktop) { desktop.tell(WindowNews::Exposed); }, false},
        {"the player moves the window", [](MadeUpDesktop& desktop) { desktop.moveBy(-40, 25); }, false},
        {"the player sizes the window by its frame",
         [](MadeUpDesktop& desktop) { desktop.shrink(DRAGGED_STEPS, 4, 3ms); }, true},
        {"the manager puts the window in its full screen by a key of its own",
         [](MadeUpDesktop& desktop) { desktop.fullscreenByItsOwnKey(); }, true},
    };
    for (const Happening& each : happenings) {
        SCOPED_TRACE(each.name);
        WindowRun run(LARGE_SCREEN, Manager{}, windowed());
        run.open();
        run.runFor(WindowDriver::GATED_SHOWING_TIME + QUIET_TIME);
        const int heldBefore = run.desktop().picturesHeld();
        const std::size_t shownBefore = run.loop().pictures().size();
        const Clock::time_point happened = run.now();
        each.happen(run.desktop());
        run.runFor(QUIET_TIME);

        // Every other program on the display waits while the system holds it for a picture.
        EXPECT_EQ(run.desktop().picturesHeld() > heldBefore, each.mayChangeSize)
            << run.desktop().picturesHeld() - heldBefore << " pictures held";
        const std::vector<MadeUpLoop::Picture>& pictures = run.loop().pictures();
        EXPECT_GT(pictures.size(), shownBefore) << "the game drew nothing after it";
        for (const MadeUpLoop::Picture& picture : pictures)
            if (picture.begun >= happened)
                EXPECT_TRUE(picture.drawnFor == picture.shownIn)
                    << "at " << since(picture.at) << " ms, drawn for " << picture.drawnFor.width << " x "
                    << picture.drawnFor.height << " in " << picture.shownIn.width << " x " << picture.shownIn.height;
    }
}

} // namespace
} // namespace engine
