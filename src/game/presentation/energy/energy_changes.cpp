/*
 * Turns three separate energy properties into one stream that only says "something changed",
 * thinned to one signal per frame. Subscribers get no values and read the energy system
 * themselves, so points and window changing together cost one redraw.
 */
#include "game/presentation/energy/energy_changes.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/rx/frame_streams.h"
#include "core/rx/subscription.h"

namespace px::presentation::energy {

namespace {

// Drops the property's value and keeps the event, which gives properties of different types one
// stream type that fits a single vector.
template <typename T>
rx::Observable<rx::Unit> Signals(const rx::ReadOnlyProperty<T>& property) {
    return property.AsObservable().Select([](const T&) { return rx::Unit{}; });
}

}  // namespace

rx::Observable<rx::Unit> SampledEnergyChanges(const px::energy::IEnergySystem& energySystem) {
    // Pushed one by one: the elements of a braced list can only be copied out of it.
    std::vector<rx::Observable<rx::Unit>> sources;
    sources.reserve(3);
    sources.push_back(Signals(energySystem.Energy()));
    sources.push_back(Signals(energySystem.HasInfiniteEnergy()));
    sources.push_back(Signals(energySystem.InfiniteEnergyEndTime()));
    return rx::Observable<rx::Unit>([sources = std::move(sources)](rx::Observer<rx::Unit> observer) {
               // The observer is moved into shared ownership because each of the three source
               // handlers pushes into it and may outlive this call.
               auto down = std::make_shared<rx::Observer<rx::Unit>>(std::move(observer));
               auto upstream = std::make_shared<rx::SubscriptionBag>();
               for (const rx::Observable<rx::Unit>& source : sources) {
                   *upstream += source.Subscribe([down](const rx::Unit& unit) { down->OnNext(unit); });
               }
               // Ending the merged subscription clears the bag, which ends the subscriptions to
               // all three sources together.
               return rx::Subscription([upstream] { upstream->Clear(); });
           })
        .Pipe(rx::SampleEveryFrame());
}

}  // namespace px::presentation::energy
