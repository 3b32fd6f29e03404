#pragma once

// Message codes of the worker link, shared by both sides.
struct MessageType {
    static constexpr int ERROR = 100;
    static constexpr int POSITIONS = 200;
    static constexpr int BUILD_BOARD = 300;
    static constexpr int START = 400;
    static constexpr int FPS = 500;
    static constexpr int STEP = 600;
    static constexpr int ADD_FORCE = 700;
    static constexpr int REMOVE_FORCE = 800;
    static constexpr int UPDATE_FORCE = 900;
    static constexpr int BOARD_HEIGHT = 1000;
    static constexpr int DESTROYED = 1100;
    static constexpr int HIT = 1200;
    static constexpr int RESET = 1300;
    static constexpr int JOINT_BROKEN = 1400;
    static constexpr int CREATE_DEFORMERS = 1500;
    static constexpr int SPRING_BOUNCE = 1600;
    static constexpr int RESET_DONE = 1700;
    static constexpr int DROP_BALL = 1800;
    static constexpr int BOUNCE_BALL = 1900;

    // Entries that carry only a text (the worker's start-up marks).
    static constexpr int TEXT = 0;
};
