/*
 * Lays out, draws and routes input for the canvases registered with AddCanvas. BeginFrame handles
 * focus and typed keys; LateFrame syncs the layout, builds the draw list and registers the overlay
 * that paints it. Drawing and ray casts work on layers: root canvases plus nested ones that
 * override sorting, walked bottom up to draw and top down to hit. Finger events arrive through
 * Bridge or Pointer() and become Down, Move, Release and Click on a PointerState kept by finger
 * id. Release moves that state from pointers_ to lifted_, where a following Click picks it up.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The interface as one pointer target of the input EventSystem: it covers every raycast
// target of every canvas, above the world's targets, and hands the finger's events to the
// routing below (which picks the control per event kind).
class UiSystem::Bridge : public PointerTarget {
 public:
  explicit Bridge(UiSystem& ui) : ui_(ui) {}
  bool PointerHitTest(Vec2 p) const override { return ui_.Raycast(p) != nullptr; }
  double PointerSortKey() const override { return 1e9; }
  void OnPointerDown(const PointerEventData& e) override { ui_.Down(e.pointerId, e.position); }
  void OnDrag(const PointerEventData& e) override { ui_.Move(e.pointerId, e.position); }
  void OnPointerUp(const PointerEventData& e) override {
    // The click comes in OnPointerClick; a cancel never gets one.
    ui_.Release(e.pointerId, e.position);
  }
  void OnPointerClick(const PointerEventData& e) override { ui_.Click(e.pointerId, e.position); }
  // Nothing to do, since Release sends OnEndDrag to the dragged control itself.
  void OnEndDrag(const PointerEventData&) override {}

 private:
  UiSystem& ui_;
};

UiSystem::UiSystem() : bridge_(std::make_unique<Bridge>(*this)) {}
// Placed after Bridge is complete, which destroying it through bridge_ needs.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Get() { return Engine::Get().GetSystem<UiSystem>(); }

Vec2 UiSystem::screenSize() const {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::SetScreenSize(Vec2 pixels) {
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (!(pixels.x > 0 && pixels.y > 0)) return;
  Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  // Lays out at once, so ray casts made before the next LateFrame already use the new size.
  SyncLayout();
}

// Touches come before typed keys, so characters arriving in the same frame as a tap elsewhere do
// not go into the field that tap has closed.
void UiSystem::BeginFrame(float) {
  Input* in = Engine::Get().FindSystem<Input>();
  if (!in) return;
  // A finger down anywhere off the focused field (on the interface or not) ends its editing.
  for (const Touch& t : Input::touches()) {
    // Read anew for each touch, as an earlier one may have ended the focus.
    InputField* f = focus_.get();
    if (!f || t.phase != TouchPhase::Began) continue;
    Graphic* g = Raycast(t.position);
    // Climbs from the hit graphic to the root, so a hit on a child of the field, such as its text,
    // counts as inside.
    bool inside = false;
    for (GameObject* o = g ? g->gameObject() : nullptr; o;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
      if (o == f->gameObject()) inside = true;
    if (!inside) f->DeactivateInputField();
  }
  if (InputField* f = focus_.get()) {
    const std::string& typed = Input::inputString();
    if (!typed.empty()) f->AppendText(typed);
    if (Input::GetKeyDown("backspace")) f->Backspace();
    if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter")) f->Submit();
  }
  bool want = wantsTextInput();
  // Input is told only when the wish changes; textWanted_ holds the last state sent.
  if (want != textWanted_) {
    textWanted_ = want;
    Input::SetTextInputActive(want);
  }
}

void UiSystem::AddCanvas(Canvas* c) {
  // A second registration is ignored, otherwise the canvas would be laid out and drawn twice. The
  // order of this list also decides between canvases of equal sortingOrder.
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end()); }

// Forgets presses, pending clicks and focus before their objects go. No OnPointerUp or OnEndDrag
// is sent for fingers still down.
void UiSystem::BeforeSceneClear() {
  pointers_.clear();
  lifted_.clear();
  focus_.reset();
}

// Top down, so each size is worked out once rather than up the chain at every node.
// Below a live root canvas no canvas is a root one.
static void SyncTree(GameObject* go, const RectTransform* parent, Vec2 parentSize, bool top) {
  auto* rt = RectTransform::Of(go);
  // An object without a RectTransform passes a null parent and zero size on to its children.
  Vec2 size = rt ? rt->SyncUnder(parent, parentSize, top) : Vec2{};
  // Hidden panels catch up when they show again: a rectangle applies the whole change of its
  // anchors' reference at its next sync, and one read meanwhile syncs itself.
  for (Transform* ch : go->transform()->children())
    if (ch->gameObject()->activeSelf()) SyncTree(ch->gameObject(), rt, size, false);
}

void UiSystem::SyncLayout() {
  for (Canvas* c : canvases_) {
    // Asks for an active object but not for an enabled Canvas, so a disabled canvas still keeps
    // its layout; Layers() is stricter.
    if (c->destroyed() || !c->isRootCanvas() || !c->gameObject()->activeInHierarchy()) continue;
    // Comes first because the walk below takes its sizes from the root's rectangle.
    c->UpdateRootTransform();
    SyncTree(c->gameObject(), nullptr, {}, true);
  }
}

// Root canvases that draw, in drawing order (sortingOrder, then creation order).
std::vector<UiSystem::Layer> UiSystem::Layers() {
  std::vector<Layer> out;
  size_t seq = 0;
  for (Canvas* c : canvases_) {
    if (c->destroyed() || !c->isRootCanvas() || !c->isActiveAndEnabled()) continue;
    out.push_back({c, c->sortingOrder, seq++});
  }
  // Orders 5, 0, 0 become 0, 0, 5, with the two equal ones left as they were in canvases_.
  std::stable_sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
  return out;
}

// True when a nested canvas takes this subtree out of layerCanvas's layer. With the Canvas
// disabled or overrideSorting off, the subtree stays in the surrounding layer.
static bool OwnLayer(GameObject* go, Canvas* layerCanvas) {
  Canvas* c = go->GetComponent<Canvas>();
  return c && c != layerCanvas && c->overrideSorting && c->enabled();
}

void UiSystem::CollectDraw(GameObject* go, Canvas* layerCanvas, const Rect* clip, UiDrawList& out,
                           std::vector<Canvas*>& nested) {
  if (!go->activeSelf() || go->destroyed()) return;
  if (OwnLayer(go, layerCanvas)) {
    // Not drawn here: BuildDrawList gives it a batch of its own, sorted by its own order and free
    // of the clip in force at this point.
    nested.push_back(go->GetComponent<Canvas>());
    return;
  }
  // An object's own graphics go out before its children, so children cover their parent.
  for (auto& c : go->components()) {
    if (c->destroyed() || !c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) g->Draw(out, clip);
  }
  // Nested masks narrow each other by intersection. The mask applies to the children and not to
  // the object's own graphics, which were drawn above with the outer clip. childClip may point at
  // this local, so it is valid only during the recursion below.
  Rect inner;
  const Rect* childClip = clip;
  if (auto* m = go->GetComponent<RectMask>(); m && m->enabled()) {
    if (auto* rt = RectTransform::Of(go)) {
      Rect r = rt->screenRect();
      inner = clip ? RectIntersect(r, *clip) : r;
      childClip = &inner;
    }
  }
  // Copy: a Draw never changes the tree, but stay safe against it.
  std::vector<Transform*> kids = go->transform()->children();
  for (Transform* ch : kids) CollectDraw(ch->gameObject(), layerCanvas, childClip, out, nested);
}

void UiSystem::BuildDrawList() {
  // Marks the list as current for this frame, which lets drawList() reuse it.
  builtFrame_ = Engine::Get().time().frameCount;
  drawList_.clear();
  struct Batch {
    int order;
    size_t seq;
    UiDrawList cmds;
  };
  std::vector<Batch> batches;
  std::vector<Canvas*> pending;
  for (const Layer& l : Layers()) pending.push_back(l.canvas);
  size_t seq = 0;
  // pending grows while it is walked, as nested canvases are added at the end and may contain
  // further ones. The index stays valid when the vector reallocates; an iterator would not.
  for (size_t i = 0; i < pending.size(); ++i) {
    Canvas* c = pending[i];
    Batch b{c->isRootCanvas() ? c->sortingOrder : c->sortingOrder, seq++, {}};
    std::vector<Canvas*> nested;
    // The layer's own object draws here even though it carries a Canvas.
    GameObject* go = c->gameObject();
    for (auto& comp : go->components())
      if (!comp->destroyed() && comp->enabled())
        if (auto* g = dynamic_cast<Graphic*>(comp.get())) g->Draw(b.cmds, nullptr);
    const Rect* clip = nullptr;
    Rect inner;
    if (auto* m = go->GetComponent<RectMask>(); m && m->enabled())
      if (auto* rt = RectTransform::Of(go)) inner = rt->screenRect(), clip = &inner;
    for (Transform* ch : go->transform()->children()) CollectDraw(ch->gameObject(), c, clip, b.cmds, nested);
    for (Canvas* n : nested) pending.push_back(n);
    batches.push_back(std::move(b));
  }
  // Nested layers compete with root canvases on order alone. Roots of order 0 and 5 with a nested
  // canvas of order 3 draw as 0, 3, 5; on a tie the one found first is drawn first, so a nested
  // canvas covers roots of equal order.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  for (auto& b : batches)
    for (auto& cmd : b.cmds) drawList_.push_back(std::move(cmd));
}

const UiDrawList& UiSystem::drawList() {
  // Builds on demand when LateFrame skipped the work or has not run yet this frame.
  if (builtFrame_ != Engine::Get().time().frameCount) BuildDrawList();
  return drawList_;
}

void UiSystem::LateFrame() {
  // Must precede the build, since drawing reads the rectangles this updates.
  SyncLayout();
  // Skipped when neither a sink nor the back end would use the list.
  if (sink_ || RenderSystem::Get().backend().drawsAnything()) BuildDrawList();
  if (sink_) sink_(drawList_);
  // Drawn by the renderer after the world (its LateFrame runs after this one).
  if (!overlayId_)
    overlayId_ = RenderSystem::Get().AddOverlay(0, [this](RenderBackend& b) { DrawUiList(drawList(), b); });
}

void DrawUiList(const UiDrawList& list, RenderBackend& b) {
  for (const UiDrawCmd& c : list) {
    // Pushed and popped around a single shape, so no clip leaks into the next one.
    if (c.clipped) b.PushClip(c.clip);
    switch (c.kind) {
      case UiDrawCmd::FillRect: b.FillRect(c.rect, c.color); break;
      case UiDrawCmd::FillCircle:
        // The circle fits the shorter side: a 40 by 20 box gives radius 10 around its centre.
        b.FillCircle(c.rect.center(), std::min(c.rect.width, c.rect.height) / 2, c.color);
        break;
      case UiDrawCmd::Text: {
        const Rect& r = c.rect;
        // The anchor's number is read as a 3 by 3 grid, column a % 3 from the left and row a / 3
        // from the top. 0 gives the top left corner, 4 the centre and 8 the bottom right, since y
        // points up.
        int a = static_cast<int>(c.alignment);
        float x = (a % 3 == 0) ? r.x : (a % 3 == 1 ? r.center().x : r.xMax());
        float y = (a / 3 == 0) ? r.yMax() : (a / 3 == 1 ? r.center().y : r.y);
        b.DrawText(c.text, {x, y}, c.fontSize, c.color, c.alignment);
        break;
      }
    }
    if (c.clipped) b.PopClip();
  }
}

// ---- ray casts ----

Graphic* UiSystem::RaycastIn(GameObject* go, Canvas* layerCanvas, Vec2 screen, bool checkSelf) {
  if (!go->activeSelf() || go->destroyed()) return nullptr;
  if (checkSelf && OwnLayer(go, layerCanvas)) return nullptr;  // its own layer, cast separately
  // A point outside the mask rules out the whole subtree, so an entry scrolled out of view cannot
  // be hit.
  if (auto* m = go->GetComponent<RectMask>(); m && m->enabled()) {
    auto* rt = RectTransform::Of(go);
    if (rt && !rt->ContainsScreenPoint(screen)) return nullptr;
  }
  const auto& kids = go->transform()->children();
  // Children from last to first, then the object's own graphics: the reverse of the drawing order,
  // so the first hit is the one drawn on top.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Graphic* g = RaycastIn((*it)->gameObject(), layerCanvas, screen, true)) return g;
  const auto& comps = go->components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (!g || g->destroyed() || !g->enabled() || !g->raycastTarget) continue;
    RectTransform* rt = g->rectTransform();
    if (rt && rt->ContainsScreenPoint(screen)) return g;
  }
  return nullptr;
}

Graphic* UiSystem::Raycast(Vec2 screen) {
  // Same layers as drawing, searched from the top.
  struct L {
    Canvas* c;
    int order;
    size_t seq;
  };
  std::vector<L> layers;
  std::vector<Canvas*> pending;
  for (const Layer& l : Layers()) pending.push_back(l.canvas);
  for (size_t i = 0; i < pending.size(); ++i) {
    layers.push_back({pending[i], pending[i]->sortingOrder, i});
    // Find nested layers under this one.
    std::vector<GameObject*> stack{pending[i]->gameObject()};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->activeSelf()) continue;
      for (Transform* ch : g->transform()->children()) {
        GameObject* cg = ch->gameObject();
        if (!cg->activeSelf() || cg->destroyed()) continue;
        // The walk stops at a nested layer, whose own turn in pending searches what lies below it.
        if (OwnLayer(cg, pending[i])) pending.push_back(cg->GetComponent<Canvas>());
        else stack.push_back(cg);
      }
    }
  }
  std::stable_sort(layers.begin(), layers.end(),
                   [](const L& a, const L& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
  for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    if (Graphic* g = RaycastIn(it->c->gameObject(), it->c, screen, false)) return g;
  return nullptr;
}

// ---- pointer routing ----

namespace {
// Calls f on the enabled handlers of this one object that want the given kind of event; parents
// are not visited. A null object does nothing, so callers can pass a press or drag target without
// a test.
template <typename F>
void ForHandlers(GameObject* go, bool press, F&& f) {
  if (!go) return;
  // Index loop and live checks: a handler may destroy the object or add components.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<UiPointerHandler*>(c);
    if (!h) continue;
    if (press ? h->HandlesPress() : h->HandlesDrag()) f(*h);
  }
}

// Returns the nearest object, `from` included, with an enabled handler of that kind. A disabled
// control is passed over in favour of its parents, while a Selectable that is merely not
// interactable still answers HandlesPress and stops the search.
GameObject* FindHandler(GameObject* from, bool press) {
  for (GameObject* go = from; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
    bool found = false;
    ForHandlers(go, press, [&](UiPointerHandler&) { found = true; });
    if (found) return go;
  }
  return nullptr;
}
}  // namespace

GameObject* UiSystem::pressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.press.get();
}

// Entry by phase: an ended finger gives a release and then a possible click, a cancelled one just
// the release.
void UiSystem::Pointer(int pointerId, Phase phase, Vec2 screen) {
  switch (phase) {
    case Phase::Began: Down(pointerId, screen); break;
    case Phase::Moved:
    case Phase::Stationary: Move(pointerId, screen); break;
    case Phase::Ended: Up(pointerId, screen, false); break;
    case Phase::Canceled: Up(pointerId, screen, true); break;
  }
}

void UiSystem::Down(int id, Vec2 screen) {
  if (pointers_.count(id)) Up(id, screen, true);  // a lost lift: end the old press first
  // A cancel through Bridge leaves its state here with no click to collect it; a new press must
  // not inherit it.
  lifted_.erase(id);
  Graphic* g = Raycast(screen);
  GameObject* hit = g ? g->gameObject() : nullptr;

  // A tap outside the focused field ends its editing.
  if (InputField* f = focus_.get()) {
    bool inside = false;
    for (GameObject* o = hit; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
      if (o == f->gameObject()) inside = true;
    if (!inside) f->DeactivateInputField();
  }

  PointerState st;
  st.hitAtDown = hit;
  st.press = FindHandler(hit, true);
  st.drag = FindHandler(hit, false);
  st.pressPosition = screen;
  st.last = screen;
  st.eligibleForClick = true;
  // Stored before the handlers run, so pressedObject() already reports this press inside
  // OnPointerDown.
  pointers_[id] = st;
  UiPointerEvent e{id, screen, screen, {}, false};
  ForHandlers(st.press.get(), true, [&](UiPointerHandler& h) { h.OnPointerDown(e); });
}

void UiSystem::Move(int id, Vec2 screen) {
  auto it = pointers_.find(id);
  // Moves of a finger with no recorded press, for example after BeforeSceneClear, are ignored.
  if (it == pointers_.end()) return;
  PointerState& st = it->second;
  UiPointerEvent e{id, screen, st.pressPosition, screen - st.last, st.dragging};
  // Updated after the event has taken its delta, which would otherwise be zero.
  st.last = screen;
  GameObject* drag = st.drag.get();
  if (!drag) return;
  if (!st.dragging) {
    // Measured from where the finger went down, so slow movement adds up: three moves of 4 pixels
    // in one direction count as 12.
    if ((screen - st.pressPosition).magnitude() < kDragThresholdPixels) return;
    st.dragging = true;
    e.dragging = true;
    ForHandlers(drag, false, [&](UiPointerHandler& h) { h.OnBeginDrag(e); });
    // The press goes to the drag: the pressed control lifts without a click.
    GameObject* press = st.press.get();
    if (press && press != drag) {
      ForHandlers(press, true, [&](UiPointerHandler& h) { h.OnPointerUp(e); });
      // With press cleared, Release does not send this control a second OnPointerUp.
      st.press.reset();
      st.eligibleForClick = false;
    }
  }
  if (e.delta.sqrMagnitude() > 0 || st.dragging)
    ForHandlers(st.drag.get(), false, [&](UiPointerHandler& h) { h.OnDrag(e); });
}

void UiSystem::Up(int id, Vec2 screen, bool cancelled) {
  Release(id, screen);
  if (!cancelled) Click(id, screen);
  // Click already removes the entry; this covers the cancelled case.
  lifted_.erase(id);
}

void UiSystem::Release(int id, Vec2 screen) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied and erased before any handler runs, so handlers see the finger as lifted and pointedly
  // do not depend on the map entry.
  PointerState st = it->second;
  pointers_.erase(it);
  UiPointerEvent e{id, screen, st.pressPosition, screen - st.last, st.dragging};
  GameObject* press = st.press.get();
  ForHandlers(press, true, [&](UiPointerHandler& h) { h.OnPointerUp(e); });
  if (st.dragging) ForHandlers(st.drag.get(), false, [&](UiPointerHandler& h) { h.OnEndDrag(e); });
  // Kept for the Click that may follow, after OnPointerUp and OnEndDrag have been sent.
  lifted_[id] = st;
}

void UiSystem::Click(int id, Vec2 screen) {
  auto it = lifted_.find(id);
  if (it == lifted_.end()) return;
  PointerState st = it->second;
  // Taken out before the checks, so one lift yields at most one click.
  lifted_.erase(it);
  GameObject* press = st.press.get();
  if (!press || !st.eligibleForClick || press->destroyed()) return;
  Graphic* g = Raycast(screen);
  // Casts again at the lift position: sliding off a button and letting go elsewhere gives no
  // click, while ending on another child of the same button does.
  if (FindHandler(g ? g->gameObject() : nullptr, true) != press) return;
  UiPointerEvent e{id, screen, st.pressPosition, {}, false};
  ForHandlers(press, true, [&](UiPointerHandler& h) { h.OnPointerClick(e); });
}

// ---- keyboard ----

InputField* UiSystem::focusedField() const { return focus_.get(); }
// Just stores the reference; the previous field is not notified. Null clears the focus, and the
// next BeginFrame passes the change on to Input.
void UiSystem::SetFocus(InputField* f) { focus_ = f; }
bool UiSystem::wantsTextInput() const { return focus_.get() != nullptr; }

// Text, Backspace and Enter can also be fed in directly, without Input; they are dropped when no
// field has focus.
void UiSystem::TextInput(const std::string& utf8) {
  if (InputField* f = focus_.get()) f->AppendText(utf8);
}
void UiSystem::Backspace() {
  if (InputField* f = focus_.get()) f->Backspace();
}
void UiSystem::Enter() {
  if (InputField* f = focus_.get()) f->Submit();
}

}  // namespace eng
