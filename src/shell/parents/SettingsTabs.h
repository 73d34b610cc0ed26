#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "ui/widgets/buttons/ColorButton.h"

namespace UI::Settings {

// One tab of the settings: its title button and its page, which opens scrolled to the top.
class SettingsTabContent : public Component {
 public:
  void SetState(bool active);
  bool IsActive() const { return _isActive; }

 private:
  void OnFirstFrame() override;
  void OnDisable() override;

  Ref<ColorButton> _titleButton;
  Ref<RectTransform> _content;
  Ref<ScrollView> _scrollRect;
  bool _isActive = false;
  std::optional<Vec2> _initialPosition;

  ENGINE_COMPONENT(SettingsTabContent, Component, Fields(_titleButton, _content, _scrollRect),
                   Operations(SetState));
};

// Shows one tab at a time; the title buttons call `ChangeTab`.
class SettingsTabController : public Component {
 public:
  void ChangeTab(int index);

 private:
  void OnEnable() override { ChangeTab(defaultTabIndex); }

  int defaultTabIndex = 0;
  std::vector<Ref<SettingsTabContent>> _tabs;

  ENGINE_COMPONENT(SettingsTabController, Component, Fields(defaultTabIndex, _tabs),
                   Operations(ChangeTab));
};

}  // namespace UI::Settings
