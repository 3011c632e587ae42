#pragma once

class Driver;

/// Plays a run by touches alone, looking at what lies ahead.
class Autopilot {
public:
    /// From now on it decides the touch before each of the driver's frames. It must outlive their use.
    void Attach(Driver& driver);
    void SetEnabled(bool enabled);
};
