// The rules that place the game's window, against a made-up desktop on a made-up clock: where the window ends, and
// that it stands nowhere else long enough for a player to see it, under managers that answer at once, late or never,
// that are busy, put a window where they like, or hand it back from full screen in their own time, and under none.

#include "engine/runtime/WindowPlacement.h"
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
/// The grain of the made-up clock. The host wakes at once for the manager's news, whatever the placement's own watch,
/// so time moves on in steps finer than anything that a player sees.
constexpr milliseconds TICK = 1ms;
/// What is left of the frame in which the player chose, which the game spends on its picture before it looks at the
/// window again.
constexpr milliseconds FRAME = 16ms;
constexpr milliseconds FIRST_PICTURE = 6ms;
/// After the launch and after each choice: longer than any manager here takes, and than the settling.
constexpr milliseconds QUIET_TIME = 3s;
/// No start waits on what cannot come: the window shows within a few frames of when the manager is free.
constexpr milliseconds SHOWN_WITHIN = 100ms;
/// A manager that is late to say what frame it gives says it within a few frames.
constexpr milliseconds LATE_ANSWER = 30ms;
/// A manager that tells the frame once the window shows tells it a moment after.
constexpr milliseconds TOLD_AFTER_SHOWING = 2ms;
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
};

/// Near the top left, where some managers put a new window.
constexpr Point ITS_OWN_CORNER{10, 70};

/// How a manager hands a window back from full screen, to where it stood before.
struct HandBack {
    milliseconds after{0};
    /// In a frame of none until this long after it has handed the window back.
    milliseconds framedAfter{0};
    /// Takes the move asked with the leaving once it has handed the window back; otherwise it takes it as one within
    /// the full screen, and drops it.
    bool keepsTheMove = true;
};

struct Manager {
    /// None where it frames nothing.
    std::optional<WindowFrame> frame = MANAGERS_FRAME;
    bool offersFullscreen = true;
    Tells tells = Tells::AtOnce;
    /// Takes nothing in hand from the launch until then: no question, move, show or full screen.
    milliseconds busyUntil{0};
    std::optional<OwnPlacement> placement;
    HandBack handBack;
    /// Stops for good then, and leaves what it was asked meanwhile undone.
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

    /// With a window of `created` centred on the monitor, as the system makes it, still hidden.
    MadeUpDesktop(const Screen& screen, const std::optional<Manager>& manager, Size created)
        : mScreen(screen),
          mManager(manager), mInside{screen.monitor.x + std::floor((screen.monitor.width - created.width) / 2),
                                     screen.monitor.y + std::floor((screen.monitor.height - created.height) / 2),
                                     created.width, created.height} {
        mTrail.push_back({mNow, false, mInside});
        if (mManager && mManager->stopsAt)
            mPending.emplace(LAUNCH + *mManager->stopsAt, Act{[this] { stopManager(); }});
    }

    void advanceTo(Clock::time_point now) {
        while (!mPending.empty() && mPending.begin()->first <= now) {
            const auto [at, act] = *mPending.begin();
            mPending.erase(mPending.begin());
            mNow = at;
            run(act);
        }
        mNow = now;
    }

    /// Whether the window has changed in a way that the program hears of since this was last asked.
    bool takeNews() { return std::exchange(mNews, false); }
    bool shown() const { return mShown; }
    bool fullscreen() const { return mFullscreen; }
    bool raised() const { return mRaised; }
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
        byManager(0ms, {[this, place] {
                      // Taken as a move within the full screen.
                      if (!mFullscreen)
                          mInside = place;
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
        const HandBack handBack = mManager->handBack;
        const std::optional<Rect> move = handBack.keepsTheMove ? place : std::nullopt;
        byManager(handBack.after, {[this, handBack, move] {
                      mFullscreen = false;
                      mInside = move.value_or(mRestore);
                      if (handBack.framedAfter == 0ms) {
                          frameIt();
                          return;
                      }
                      mAround = {};
                      tellFrame(WindowFrame{});
                      byManager(handBack.framedAfter, {[this] { frameIt(); }});
                  }});
    }

    /// Nobody maximises the window here.
    void unmaximise() override {}
    void raise() override { mRaised = true; }

    void show() override {
        byManager(0ms, {[this] { showNow(); }});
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
        const auto before = std::tuple(mShown, mInside, mExtents, mAround, mFullscreen);
        act.act();
        if (before != std::tuple(mShown, mInside, mExtents, mAround, mFullscreen) && !act.silent)
            mNews = true;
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
    }

    Screen mScreen;
    std::optional<Manager> mManager;
    Clock::time_point mNow = LAUNCH;
    /// In the order asked, where they are due at the same time.
    std::multimap<Clock::time_point, Act> mPending;
    bool mNews = false;
    bool mShown = false;
    /// In a frame of the manager's: a shown window that nobody holds so has a frame of none, whatever was said of it.
    bool mHeld = false;
    Rect mInside;
    WindowFrame mAround;
    /// What the manager has said of the frame, which the window keeps until someone takes it away.
    std::optional<WindowFrame> mExtents;
    bool mFullscreen = false;
    bool mFullscreenAtFirst = false;
    /// Where a manager hands the window back from full screen.
    Rect mRestore;
    bool mRaised = false;
    std::vector<Step> mTrail;
};

/// Full screen on or off, as a toggle sets it.
enum class Mode { Fullscreen, Windowed };
/// What the player chooses once the window has settled: a size, which leaves full screen where the window is in it,
/// as the options and the fullscreen key do, or a mode.
using Choice = std::variant<Size, Mode>;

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

/// The placement of one run's window, driven as the host drives it: shown once it may be, followed whenever the
/// manager has done something and whenever the placement looks again, and given the player's choices.
class WindowRun {
public:
    WindowRun(const Screen& screen, const std::optional<Manager>& manager,
              const std::optional<ForeseenWindow>& foreseen)
        : mDesktop(screen, manager, foreseen ? foreseen->size : MEDIUM), mPlacement(mDesktop, foreseen, mNow) {}

    /// Returns once the window shows.
    void open() {
        while (!mPlacement.mayShow(mNow))
            sleep(WindowPlacement::WATCH_INTERVAL);
        mPlacement.show(mNow);
        // The system's show returns only once the window shows.
        for (const Clock::time_point until = mNow + QUIET_TIME; !mDesktop.shown() && mNow < until;)
            tick();
        mPlacement.hasShown(mNow);
        mDesktop.takeNews();
        follow();
        // The first picture, in which nobody looks at the window: drawn from pictures already on the GPU, it was seen
        // to take some milliseconds.
        sleep(FIRST_PICTURE);
    }

    void runFor(milliseconds time) {
        for (const Clock::time_point until = mNow + time; mNow < until;) {
            tick();
            if (mDesktop.takeNews() || (mNextLook && mNow >= *mNextLook))
                follow();
        }
    }

    void choose(const Choice& choice) {
        std::visit(Overloaded{[&](Size size) {
                                  mPlacement.resize(size, mNow);
                                  awaitHandBack();
                              },
                              [&](Mode mode) {
                                  mPlacement.setFullscreen(mode == Mode::Fullscreen, mNow);
                                  awaitHandBack();
                              }},
                   choice);
        mNextLook = mPlacement.nextLook(mNow);
        sleep(FRAME);
    }

    Clock::time_point now() const { return mNow; }
    const MadeUpDesktop& desktop() const { return mDesktop; }
    const WindowPlacement& placement() const { return mPlacement; }

private:
    void tick() {
        mNow += TICK;
        mDesktop.advanceTo(mNow);
    }

    /// Without a look at the window.
    void sleep(milliseconds time) {
        for (const Clock::time_point until = mNow + time; mNow < until;)
            tick();
    }

    void follow() {
        mPlacement.follow(mNow);
        mNextLook = mPlacement.nextLook(mNow);
    }

    /// As the host does after a choice, so that a window handed back from full screen is moved on at once, and one put
    /// in full screen is drawn for it.
    void awaitHandBack() {
        const Clock::time_point until = mNow + WindowPlacement::HAND_BACK_WAIT;
        while (mPlacement.awaitsManager(mNow) && mNow < until) {
            sleep(WindowPlacement::WATCH_INTERVAL);
            mPlacement.follow(mNow);
        }
    }

    Clock::time_point mNow = LAUNCH;
    MadeUpDesktop mDesktop;
    WindowPlacement mPlacement;
    std::optional<Clock::time_point> mNextLook;
};

struct Case {
    const char* name;
    std::optional<Manager> manager;
    std::optional<ForeseenWindow> foreseen;
    std::vector<Choice> choices;
    /// The size of the window's inside where it ends, whole and centred in what the panels leave; none where it ends
    /// covering the monitor.
    std::optional<Size> endsAt;
    FirstShown firstShown = FirstShown::WhereItStays;
    Screen screen = LARGE_SCREEN;
    /// Where it is not the frame that the manager gives: the one that the placement had to go by.
    std::optional<WindowFrame> centredBy;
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
    {"IsHandedBackLate", Manager{.handBack = {.after = 40ms}}, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackLongAfterTheHostStoppedWaiting", Manager{.handBack = {.after = 400ms}}, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackInAFrameOfNoneForTheSameSize", FRAMING_LATE_AFTER_HAND_BACK, fullscreen(), {MEDIUM}, MEDIUM},
    {"IsHandedBackInAFrameOfNoneForAnotherSize", FRAMING_LATE_AFTER_HAND_BACK, fullscreen(), {SMALL}, SMALL},
    {"IsHandedBackWhereItStoodWithoutTheMoveAsked", DROPPING_THE_MOVE, fullscreen(), {SMALL}, SMALL},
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
    {"FillsTheMonitorWhereTheManagerStopsForGoodBeforeItShows",
     Manager{.tells = Tells::OnlyOnceShown, .stopsAt = 20ms},
     fullscreen(),
     {},
     std::nullopt},

    // Choices in a window.
    {"AnotherSizeChosenInAWindow", Manager{}, windowed(), {SMALL}, SMALL},
    {"ASizeTooLargeForTheRoomChosenInAWindow",
     Manager{},
     windowed(MANAGERS_FRAME, SMALL),
     {HUGE},
     MEDIUM_ON_A_SMALL_SCREEN,
     FirstShown::WhereItStays,
     SMALL_SCREEN},
    {"FullScreenChosenInAWindowAndLeftForAnotherSize", Manager{}, windowed(), {Mode::Fullscreen, SMALL}, SMALL},
    {"FullScreenChosenInAWindowWithoutAManagerAndLeft",
     std::nullopt,
     windowed(),
     {Mode::Fullscreen, Mode::Windowed},
     MEDIUM},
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
    WindowRun run(each.screen, each.manager, each.foreseen);
    run.open();
    // Where it stood when the player chose, or at the end.
    std::vector<Clock::time_point> chosenAt;
    std::vector<Rect> settledAt;
    run.runFor(QUIET_TIME);
    for (const Choice& choice : each.choices) {
        settledAt.push_back(run.desktop().inside());
        chosenAt.push_back(run.now());
        run.choose(choice);
        run.runFor(QUIET_TIME);
    }
    settledAt.push_back(run.desktop().inside());

    const MadeUpDesktop& desktop = run.desktop();
    const std::vector<MadeUpDesktop::Stand> stands = desktop.stands();
    std::string trail;
    for (const MadeUpDesktop::Stand& stand : stands)
        trail += fmt::format("\n  {} from {} to {} ms", describe(stand.inside), since(stand.from), since(stand.to));
    SCOPED_TRACE("where the window stood:" + trail);

    const Rect inside = desktop.inside();
    if (each.endsAt) {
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
    // Waits for nothing more.
    EXPECT_FALSE(run.placement().nextLook(run.now()));
    EXPECT_FALSE(run.placement().awaitsManager(run.now()));

    ASSERT_FALSE(stands.empty());
    const Clock::time_point managerFree = LAUNCH + (each.manager ? each.manager->busyUntil : 0ms);
    EXPECT_LE(stands.front().from - managerFree, SHOWN_WITHIN);
    EXPECT_EQ(stands.front().inside == settledAt.front(), each.firstShown == FirstShown::WhereItStays)
        << "first shown " << describe(stands.front().inside);
    // Each place is held to where the window stood at the end of the stage, launch or choice, in which it came there.
    for (const MadeUpDesktop::Stand& stand : stands) {
        const auto stage = static_cast<std::size_t>(std::ranges::upper_bound(chosenAt, stand.from) - chosenAt.begin());
        if (stand.to - stand.from >= SEEN_FOR)
            EXPECT_TRUE(stand.inside == settledAt[stage])
                << describe(stand.inside) << " from " << since(stand.from) << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowPlacementCases, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
