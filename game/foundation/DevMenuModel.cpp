#include "game/foundation/DevMenuModel.h"

#include "engine/core/GameObject.h"
#include "game/foundation/DevNotification.h"
#include "game/foundation/DevSuperHeadShot.h"
#include "game/foundation/DevelopConsole.h"
#include "game/foundation/setting/StaticSetting.h"

std::vector<DevMenuModel::Panel> DevMenuModel::Collect() {
    std::vector<Panel> panels;
    if (!StaticSetting::DevMenuEnable) return panels;
    for (auto* console : engine::Object::FindObjectsOfType<DevelopConsole>()) panels.push_back(console->Panel());
    for (auto* tester : engine::Object::FindObjectsOfType<DevNotification>()) panels.push_back(tester->Panel());
    for (auto* tuning : engine::Object::FindObjectsOfType<DevSuperHeadShot>()) panels.push_back(tuning->Panel());
    return panels;
}

DevMenuModel::Control DevMenuModel::Button(std::string name, std::function<void()> press) {
    Control c;
    c.kind = Kind::Button;
    c.name = std::move(name);
    c.press = std::move(press);
    return c;
}

DevMenuModel::Control DevMenuModel::Toggle(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    Control c;
    c.kind = Kind::Toggle;
    c.name = std::move(name);
    c.getBool = std::move(get);
    c.setBool = std::move(set);
    return c;
}

DevMenuModel::Control DevMenuModel::Slider(std::string name, float min, float max, std::function<float()> get,
                                           std::function<void(float)> set) {
    Control c;
    c.kind = Kind::Slider;
    c.name = std::move(name);
    c.min = min;
    c.max = max;
    c.getFloat = std::move(get);
    c.setFloat = std::move(set);
    return c;
}

DevMenuModel::Control DevMenuModel::Label(std::string name, std::function<std::string()> get) {
    Control c;
    c.kind = Kind::Label;
    c.name = std::move(name);
    c.getText = std::move(get);
    return c;
}

DevMenuModel::Control DevMenuModel::Input(std::string name, std::function<std::string()> get,
                                          std::function<void(const std::string&)> set) {
    Control c = Label(std::move(name), std::move(get));
    c.kind = Kind::Input;
    c.setText = std::move(set);
    return c;
}

DevMenuModel::Control DevMenuModel::Dropdown(std::string name, std::vector<std::string> options,
                                             std::function<int()> get, std::function<void(int)> set) {
    Control c;
    c.kind = Kind::Dropdown;
    c.name = std::move(name);
    c.options = std::move(options);
    c.getIndex = std::move(get);
    c.setIndex = std::move(set);
    return c;
}
