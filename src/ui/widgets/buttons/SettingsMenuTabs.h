#pragma once

#include "ui/widgets/ShellSignals.h"
#include "ui/widgets/buttons/ColorButton.h"

// The tabs of the parents' settings, listed in the order of `TabType`. A tab's body slides in when
// it is chosen, and all are scrolled back to the top when the menu closes.
class SettingsMenuTabs : public Component {
 public:
  enum class TabType { Settings, Downloads, Account };

  void SelectTab(int index);
  void ResetTabPositions();
  void DispatchTabClickedSignal() { Signals::Get<TabClickedSignal>().Dispatch(); }

 private:
  struct Tabs {
    void SetActiveTab(TabType type);

    TabType _type = TabType::Settings;
    Ref<RectTransform> _content;
    Ref<ColorButton> colorButton;
    Ref<RectTransform> scrollContent;

    Tween _showTween;
    bool _isActive = false;
    // Unknown before the first frame.
    std::optional<float> defaultPositionY;

    ENGINE_RECORD(Tabs, Fields(_type, _content, colorButton, scrollContent));
  };

  void OnFirstFrame() override;
  void OnEnable() override { SelectTab(static_cast<int>(_activeTab)); }
  void OnDisable() override { ResetTabPositions(); }

  // The one that the menu opens with.
  TabType _activeTab = TabType::Settings;
  std::vector<Tabs> _tabs;

  ENGINE_COMPONENT(SettingsMenuTabs, Component, Fields(_activeTab, _tabs),
                   Operations(SelectTab, ResetTabPositions, DispatchTabClickedSignal));
};
