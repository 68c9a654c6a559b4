#pragma once
// The multiplier meter of the success panel, on its needle ("Arrow", with an animator
// and a disabled 2D box). Taking the offer stops the needle; once the rewarded ad pays
// out, the zone under the needle ("2x" to "5x") multiplies the amount shown, and the
// product it shows is credited, once per meter, and shown on the driving screen's coin
// counter.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SuccessBonus : public engine::Component {
public:
    engine::Button* watchVideoBtn = nullptr;
    engine::Text* textMeshProUGUI = nullptr;  // the level's coins, later the multiplication

    void watchVideoForSuccessBonus();
    void GiveRewardSuccessBonus();
    void GiveReward(const std::string& zone);

    void onTriggerEnter2D(engine::Object& other) override;
    const engine::Operations& operations() const override;

private:
    int score = 0;  // the amount read from the text
    bool paid_ = false;
};
