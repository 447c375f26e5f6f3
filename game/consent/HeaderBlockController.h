#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

/// The GDPR window's header: no logo, a big company logo, or a small one beside a top picture.
class HeaderBlockController : public engine::Component {
public:
    engine::Ref<engine::Image> _smallLogoImage, _bigLogoImage, _topImage;
    engine::Ref<engine::GameObject> _headerContainer, _bigCompanyLogo, _smallCompanyLogo, _smallLogoExtraSpace,
        _smallLogoTopImage;
    bool _hasCompanyLogo = false;
    bool _isBigCompanyLogo = false;

    /// No logo hides the header; a logo without a top picture is big.
    void Setup(const engine::Ref<engine::Sprite>& logo, const engine::Ref<engine::Sprite>& topImage);

    static void Bind(engine::ClassInfo<HeaderBlockController>& c);

private:
    void Show(bool header, bool big, bool small);
};
