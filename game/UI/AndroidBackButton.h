#pragma once
#include <functional>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

/// The back-key router: one object for the whole run (it survives scene loads; the latest created
/// router is the registered one). Each press of the back key (Escape in the window) calls every
/// subscriber of `onPressBackEvent` once, oldest first, from the list as it stood at the press;
/// with no subscriber it opens the exit window instead. With subscribers, a press while the shop
/// tutorial runs is ignored. Windows subscribe while they are enabled:
///
///     void OnEnable() override { AndroidBackButton::Instance()->onPressBackEvent.Add(this, &X::Close); }
///     void OnDisable() override { AndroidBackButton::Instance()->onPressBackEvent.Remove(this, &X::Close); }
class AndroidBackButton : public engine::Component {
public:
    /// The delegate type of the event's handlers: no arguments, no result.
    using onPressBack = std::function<void()>;

    static constexpr std::string_view ExitWindowPath = "prebaf/NEW_WINDOWS_UI/EXIT_window_new";

    /// The registered router. Before any router object exists it makes a bare one that accepts
    /// subscriptions but never sees the key (place the router in the start-up scene).
    static AndroidBackButton* Instance();

    /// Subscribers in subscription order; a handler added twice runs twice.
    engine::Event<> onPressBackEvent;

    /// Registers itself and survives scene loads.
    void Awake() override;
    /// Routes a back press of this frame.
    void Update() override;
    /// Sends the app to the home screen; it keeps running.
    void CloseApplication();

    /// Adds `owner->handler` to the registered router's event (made bare when none exists) and
    /// returns that router, so the window can leave the same one (Unsubscribe) when disabled.
    template <class C>
    static engine::Ref<AndroidBackButton> Subscribe(C* owner, void (C::*handler)()) {
        AndroidBackButton* router = Instance();
        router->onPressBackEvent.Add(owner, handler);
        return router;
    }
    /// Removes `owner->handler` from `router` (nothing once the router is gone) and forgets it.
    template <class C>
    static void Unsubscribe(engine::Ref<AndroidBackButton>& router, C* owner, void (C::*handler)()) {
        if (AndroidBackButton* r = router.get()) r->onPressBackEvent.Remove(owner, handler);
        router.reset();
    }

    static void Bind(engine::ClassInfo<AndroidBackButton>& c);

private:
    static inline engine::Ref<AndroidBackButton> _instance;
    bool _bare = false;  ///< Made by Instance() without a scene object of its own: never reads the key.
};
