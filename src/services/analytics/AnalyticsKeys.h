/*
 * Gathers the event and parameter names that the analytics code and its callers share, so that
 * both sides spell them alike. The text itself is sent to the analytics services, so changing a
 * value changes what they receive.
 */
#pragma once

namespace brivolt {

/// The names of the game events, and of their parameters.
struct AnalyticsKeys {
    static constexpr const char* rewarded_video_shown = "rewarded_video_shown";
    // AnalyticsManager.cpp compares event names with this one and the next two to decide what the
    // secondary network gets.
    static constexpr const char* level_started = "level_started";
    static constexpr const char* level_finished = "level_finished";
    static constexpr const char* level_failed = "level_failed";
    static constexpr const char* ammo_used = "ammo_used";
    static constexpr const char* continue_pressed = "continue_pressed";
    static constexpr const char* continue_rejected = "continue_rejected";
    static constexpr const char* bonus_ammo_added = "bonus_ammo_added";
    static constexpr const char* bonus_ammo_ignored = "bonus_ammo_ignored";
    static constexpr const char* weapon_changed = "weapon_changed";
    static constexpr const char* shop_opened = "shop_opened";
    static constexpr const char* skip_pressed = "skip_pressed";
    static constexpr const char* skip_rejected = "skip_rejected";

    // LogQZLevelEvent puts this parameter first. Level events for the primary network use
    // "level_number" instead.
    static constexpr const char* parameter_key_level_id = "level_id";
    static constexpr const char* parameter_key_type = "type";
    static constexpr const char* parameter_type_video = "video";
    static constexpr const char* parameter_type_gems = "gems";
    static constexpr const char* parameter_type_count = "count";
};

}  // namespace brivolt
