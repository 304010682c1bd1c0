#pragma once

/// Starts the usage analytics. Nothing is sent while the settings name no host for them.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static void analyticsTrack();
    /// The install-tracking ping.
    static void analyticsTrackConnect();
};
