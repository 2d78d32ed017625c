/*
 * Supplies the function names that go to the bridge, so that callers share one spelling of each.
 * They are plain compile-time constants with no state and no order of use; a caller passes one to
 * `External::call` with the arguments, as the resolution service does at the end of a resize run.
 * The bridge takes any text as a name, so the compiler can't notice a wrong one. The texts must
 * therefore stay exactly as the host spells them.
 */
#pragma once

#include <string_view>

namespace tw {

/// The names of the host functions that the framework knows. The host decides what each does.
struct ExternalProtocol {
    static constexpr std::string_view GET_GAME_SESSION = "getGameSessionId";
    static constexpr std::string_view GET_SERVER_URL = "getServerUrl";
    static constexpr std::string_view GET_SERVER_URLS = "getServerUrls";
    // Sent by `Resolution` at each stop, with the logical width and height in that order, not the
    // stage's own size.
    static constexpr std::string_view WINDOW_SIZE = "windowSize";
    static constexpr std::string_view SET_TITLE = "setTitle";
    static constexpr std::string_view SET_FOCUS = "setFocus";
    static constexpr std::string_view SET_WINDOW_ID = "setWindowID";
    static constexpr std::string_view OPEN_HAND_HISTORY = "openPokerHandHistory";
    static constexpr std::string_view OPEN_POKER_HISTORY = "openPokerHistory";
    static constexpr std::string_view OPEN_CASHIER = "openCashier";
    // Begins with a capital, unlike its neighbours; the constants follow no common pattern, so a
    // text can't be derived from its identifier.
    static constexpr std::string_view GOTO_HELP = "GoToHelp";
    static constexpr std::string_view OPEN_HELP = "openHelp";
    static constexpr std::string_view OPEN_PAGE = "openPage";
    static constexpr std::string_view OPEN_NEWS = "openNews";
    static constexpr std::string_view OPEN_LIVE_CHAT = "openLiveChat";
    static constexpr std::string_view OPEN_NEWS_LIGHTBOX = "openNewsLightbox";
    static constexpr std::string_view PAGE_BADBEATJACKPOT = "badbeatjackpot";
    static constexpr std::string_view DO_CLIENT_REDIRECT = "doClientRedirect";
    static constexpr std::string_view OPEN_TOURNAMENT_LOBBY = "openTournamentLobby";
    static constexpr std::string_view OPEN_LOBBY = "openLobby";
    static constexpr std::string_view OPEN_POKER_TABLE = "openPokerTable";
    static constexpr std::string_view OPEN_BAD_BEAT_WINNERS = "openBadBeatWinners";
    static constexpr std::string_view CLOSE_GAME = "CloseGame";
    static constexpr std::string_view CLOSE_WINDOW = "closeWindow";
    static constexpr std::string_view CLOSE_LOBBY = "closeLobby";
    static constexpr std::string_view TILE_POKER_TABLES = "tilePokerTables";
    static constexpr std::string_view CASCADE_POKER_TABLES = "cascadePokerTables";
    static constexpr std::string_view SET_DEFAULT_WINDOW_SIZE = "setDefaultWindowSize";
    static constexpr std::string_view SET_MIN_WINDOW_SIZE = "setMinWindowSize";
    // Identifier and text differ here: the host hears `fullScreenSize`, without a `set`. Search
    // for both when tracing a call.
    static constexpr std::string_view SET_FULL_SCREEN_SIZE = "fullScreenSize";
    static constexpr std::string_view RESTORE_SCREEN_SIZE = "restoreScreenSize";
    static constexpr std::string_view LOAD_VECT_EVENT = "loadVectEvent";
    static constexpr std::string_view HANDLE_WINDOW_CLOSING = "handleBrowserWindowClosing";
    static constexpr std::string_view HANDLE_WINDOW_FULL_SCREEN = "handleBrowserWindowFullScreen";
    static constexpr std::string_view BROADCAST_VECT_EVENT = "broadcastVectEvent";
    // The text begins with `set`, though the identifier says `HANDLE`.
    static constexpr std::string_view HANDLE_WINDOW_MODE = "setWindowMode";
    static constexpr std::string_view HANDLE_WINDOW_STATE = "windowState";
};

}  // namespace tw
