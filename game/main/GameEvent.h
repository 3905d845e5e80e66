/*
 * Gives binders and senders one spelling of each event name; SceneController binds the camera and
 * curtain events on their objects and takes the others it serves from the global channel.
 */
#pragma once

namespace Game::Main::Event {

// Names of the game's events, on event objects and on the global channel.
struct GameEvent {
    static constexpr const char* PARSE_CONFIG = "game.parse_config";
    static constexpr const char* CAMERA_POS_CHANGED = "game.camera_pos_change";
    static constexpr const char* LOADING_VIEW_APPEAR = "game.loading_view_appear";
    static constexpr const char* REMOVE_ITEM = "game.remove_item";
    static constexpr const char* CAN_TOUCH_SCENE = "game.can_touch_scene";
    static constexpr const char* CAN_TOUCH_UI = "game.can_touch_ui";
    static constexpr const char* CHANGE_SCENE_BY_ELEVATOR = "game.change_scene_by_elevator";
    // Carries an index, whether to open, and a float that is read only when opening.
    static constexpr const char* OPEN_CLOSE_LAMP = "game.open_close_lamp";
    static constexpr const char* SAVE_DATA_FAILED = "game.save_data_failed";
};

}  // namespace Game::Main::Event
