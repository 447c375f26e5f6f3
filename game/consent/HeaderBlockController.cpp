/*
 * Chooses one of three header layouts from the sprites it is given and switches the matching
 * objects on and the others off. Setup makes the choice and fills the images, and Show sets every
 * object's state each time, so a later call can change from any layout to any other.
 */
#include "game/consent/HeaderBlockController.h"

ENGINE_REGISTER_CLASS(HeaderBlockController)

void HeaderBlockController::Show(bool header, bool big, bool small) {
    // An object missing from the template is skipped, and the rest are still switched.
    auto set = [](const engine::Ref<engine::GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    set(_headerContainer, header);
    set(_bigCompanyLogo, big);
    set(_smallCompanyLogo, small);
    set(_smallLogoExtraSpace, small);
    set(_smallLogoTopImage, small);
}

void HeaderBlockController::Setup(const engine::Ref<engine::Sprite>& logo,
                                  const engine::Ref<engine::Sprite>& topImage) {
    // A logo with a top picture gives the small layout and a logo alone the big one. Without a
    // logo the header is hidden even when a top picture is given.
    _hasCompanyLogo = static_cast<bool>(logo);
    _isBigCompanyLogo = _hasCompanyLogo && !topImage;
    if (!_hasCompanyLogo) {
        Show(false, false, false);  // SetupNoLogo
    } else if (_isBigCompanyLogo) {
        if (_bigLogoImage) _bigLogoImage->sprite = logo;
        Show(true, true, false);  // SetupBigLogo
    } else {
        if (_smallLogoImage) _smallLogoImage->sprite = logo;
        if (_topImage) _topImage->sprite = topImage;
        Show(true, false, true);  // SetupSmallLogo
    }
}

void HeaderBlockController::Bind(engine::ClassInfo<HeaderBlockController>& c) {
    c.Field("_smallLogoImage", &HeaderBlockController::_smallLogoImage);
    c.Field("_bigLogoImage", &HeaderBlockController::_bigLogoImage);
    c.Field("_topImage", &HeaderBlockController::_topImage);
    c.Field("_headerContainer", &HeaderBlockController::_headerContainer);
    c.Field("_bigCompanyLogo", &HeaderBlockController::_bigCompanyLogo);
    c.Field("_smallCompanyLogo", &HeaderBlockController::_smallCompanyLogo);
    c.Field("_smallLogoExtraSpace", &HeaderBlockController::_smallLogoExtraSpace);
    c.Field("_smallLogoTopImage", &HeaderBlockController::_smallLogoTopImage);
}
