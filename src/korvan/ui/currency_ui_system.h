// CurrencyUISystem: turns each currency's pending amount (earned, not shown, not yet in flight)
// into particles that fly into its counter; the amount they carry is shown as each lands. Only
// the spawners of the highest priority with anything pending or in flight spawn, so one
// currency animation at a time takes the stage. Run by UISystem.Update once a frame.
//
//   coins.GetComponent<CurrencyDataComp>().notReadyToBeDisplayed += 50;   // earned, flies in
//   sm.Get<CurrencyUISystem>().Update();      // UISystem does this every frame
#pragma once

#include <vector>

#include "korvan/ecs/entity.h"
#include "korvan/ecs/system_base.h"
#include "korvan/ui/currency_data_comp.h"

namespace Korvan::UI {

class CurrencyUISystem : public Ecs::SystemBase {
public:
    void Update();

    // notReadyToBeDisplayed - liveParticleValues as an int, held within the int range.
    static int PendingAmount(const CurrencyDataComp& data);
    // The values of the particles for a pending amount: `amount / perParticle` of them, the last
    // one taking the remainder; none for a non-positive share or fewer than one particle's worth.
    static void SplitIntoParticles(int amount, int perParticle, std::vector<int>& out);

private:
    struct Flight {
        Ecs::Entity spawner;
        int value = 0;
    };
    void Launch(const Flight& flight);

    // Reused: the particles of this frame, launched once the iteration has ended.
    std::vector<Flight> flights_;
    std::vector<int> split_;
};

}  // namespace Korvan::UI
