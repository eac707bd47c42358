#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiPointer.h"

namespace eng {

class Canvas;
class Graphic;
class InputField;
class RectTransform;

/// The interface facility: canvases, layout sync, pointer routing to the controls, keyboard
/// text for the focused field, and the frame's draw list (built in LateFrame, after world
/// drawing). Headless it only keeps the list; a back end reads it through `drawList()` or
/// receives it through the draw sink.
class UiSystem : public EngineSystem {
 public:
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  UiSystem();
  ~UiSystem() override;
  /// Runs late in the frame: after the other systems' LateFrame (world drawing).
  int order() const override { return 900; }
  void LateFrame() override;
  void BeforeSceneClear() override;

  static UiSystem& Get();

  /// Screen size in pixels (the platform's; the window sets it, headless keeps 1280x720).
  Vec2 screenSize() const;
  /// Sets the platform's screen size and re-lays the canvases.
  void SetScreenSize(Vec2 pixels);
  /// Reads the frame's typed text and editing keys from Input for the focused field, and
  /// keeps the window's text entry on while a field is focused.
  void BeginFrame(float unscaledDt) override;

  /// One finger's event (pixels, origin bottom-left). The input EventSystem feeds every touch
  /// and the mouse here through a pointer target that covers the interface (tests may call it
  /// directly); a cancelled touch ends like a lift without the click.
  void Pointer(int pointerId, Phase phase, Vec2 screen);
  /// Topmost graphic hit by the point, or null. Honours masks, canvas order and hierarchy order.
  Graphic* Raycast(Vec2 screen);
  /// Is a finger over any raycast target of the interface?
  bool IsPointerOverUi(Vec2 screen) { return Raycast(screen) != nullptr; }
  /// The object currently pressed by this finger (null when none).
  GameObject* pressedObject(int pointerId) const;

  // Keyboard text for the focused input field (BeginFrame feeds them from Input).
  void TextInput(const std::string& utf8);
  void Backspace();
  void Enter();
  /// The window loop turns SDL text input on while this holds.
  bool wantsTextInput() const;
  InputField* focusedField() const;
  void SetFocus(InputField* f);

  /// Rebuilds the draw list now. LateFrame does it once a frame when something draws it (a
  /// drawing back end or a sink); headless runs skip it and build it here on demand.
  void BuildDrawList();
  /// This frame's shapes, in drawing order. Do not keep the reference.
  const UiDrawList& drawList();
  /// Called with the list each LateFrame (a window back end draws it).
  void SetDrawSink(std::function<void(const UiDrawList&)> sink) { sink_ = std::move(sink); }

  /// Syncs every rectangle transform of every canvas (window resize, anchor changes).
  void SyncLayout();

  // Registry kept by Canvas.
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);

 private:
  struct Layer {
    Canvas* canvas;
    int sortingOrder;
    size_t seq;
  };
  struct PointerState {
    Ref<GameObject> press;   // receives up and click
    Ref<GameObject> drag;    // receives drag events
    Ref<GameObject> hitAtDown;
    Vec2 pressPosition;
    Vec2 last;
    bool dragging = false;
    bool eligibleForClick = false;
  };
  std::vector<Layer> Layers();
  void CollectDraw(GameObject* go, Canvas* layerCanvas, const Rect* clip, UiDrawList& out,
                   std::vector<Canvas*>& nested);
  Graphic* RaycastIn(GameObject* go, Canvas* layerCanvas, Vec2 screen, bool insideMask);
  void Down(int id, Vec2 screen);
  void Move(int id, Vec2 screen);
  void Up(int id, Vec2 screen, bool cancelled);
  /// Up and end of drag; the click, if any, follows through Click.
  void Release(int id, Vec2 screen);
  void Click(int id, Vec2 screen);

  class Bridge;
  std::unique_ptr<Bridge> bridge_;
  int overlayId_ = 0;
  bool textWanted_ = false;
  std::vector<Canvas*> canvases_;
  std::map<int, PointerState> pointers_;
  std::map<int, PointerState> lifted_;  // released, waiting for the click decision
  Ref<InputField> focus_;
  UiDrawList drawList_;
  uint64_t builtFrame_ = ~0ull;
  std::function<void(const UiDrawList&)> sink_;
};

/// Pixels a finger must travel before a press becomes a drag.
inline constexpr float kDragThresholdPixels = 10.f;

}  // namespace eng
