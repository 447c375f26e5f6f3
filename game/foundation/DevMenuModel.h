#pragma once
#include <functional>
#include <string>
#include <vector>

/// What a developer panel shows, for a front end to draw (the desktop program's tool window):
/// controls bound to the panel's own operations. Built only while StaticSetting::DevMenuEnable is
/// true; the shipped build has no panels. Main thread only; a model is valid until the panel it
/// came from goes (every accessor checks, and then does nothing).
struct DevMenuModel {
    enum class Kind { Button, Toggle, Slider, Label, Input, Dropdown };
    struct Control {
        Kind kind = Kind::Button;
        std::string name;               ///< The control's name in the panel's template.
        std::function<void()> press;    ///< Button.
        std::function<bool()> getBool;  ///< Toggle.
        std::function<void(bool)> setBool;
        std::function<float()> getFloat;  ///< Slider, within [min, max].
        std::function<void(float)> setFloat;
        float min = 0, max = 1;
        std::function<std::string()> getText;             ///< Label, Input.
        std::function<void(const std::string&)> setText;  ///< Input.
        std::vector<std::string> options;                 ///< Dropdown entries.
        std::function<int()> getIndex;                    ///< Dropdown selection.
        std::function<void(int)> setIndex;
    };
    struct Panel {
        std::string title;
        std::vector<Control> controls;
    };

    /// The panels of every developer tool in the open scenes, in a fixed order; none when the
    /// developer menu is off.
    static std::vector<Panel> Collect();

    // Builders for the panels' own lists.
    static Control Button(std::string name, std::function<void()> press);
    static Control Toggle(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    static Control Slider(std::string name, float min, float max, std::function<float()> get,
                          std::function<void(float)> set);
    static Control Label(std::string name, std::function<std::string()> get);
    static Control Input(std::string name, std::function<std::string()> get,
                         std::function<void(const std::string&)> set);
    static Control Dropdown(std::string name, std::vector<std::string> options, std::function<int()> get,
                            std::function<void(int)> set);
};
