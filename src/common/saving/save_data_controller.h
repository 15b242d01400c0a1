#pragma once

#include <memory>
#include <utility>

#include "core/rx/observable.h"
#include "core/rx/subject.h"

namespace px::saving {

// Something whose save record changes; each change is an event without a value.
class ISaveDataController {
public:
    virtual ~ISaveDataController() = default;
    virtual rx::Observable<rx::Unit> OnSaveDataChangedAsObservable() const = 0;
};

// Mirrors a feature's live values into its save record. A subclass subscribes to its values in its
// initialisation and stores each through OnSaveDataChanged, calls SetIsInitialized(true) at the end, and
// SetIsInitialized(false) on disposal. Changes stored before initialisation emit nothing.
//
// The record is shared with the root save record, which owns it: pass an aliasing pointer into the root.
template <class TSaveData>
class SaveDataController : public ISaveDataController {
public:
    explicit SaveDataController(std::shared_ptr<TSaveData> saveData) : saveData_(std::move(saveData)) {}

    TSaveData& SaveData() const { return *saveData_; }
    bool IsInitialized() const { return isInitialized_; }

    rx::Observable<rx::Unit> OnSaveDataChangedAsObservable() const override { return changed_.AsObservable(); }

    // One change event, when initialised.
    void Save() {
        if (isInitialized_) changed_.OnNext();
    }

protected:
    // Becoming initialised always emits one change event.
    void SetIsInitialized(bool value) {
        isInitialized_ = value;
        if (value) Save();
    }

    // Stores the value with `assign` (which copies it into SaveData()), then saves. An exception from `assign`
    // propagates and nothing is emitted.
    template <class Value, class Assign>
    void OnSaveDataChanged(const Value& value, Assign&& assign) {
        std::forward<Assign>(assign)(value);
        Save();
    }

private:
    std::shared_ptr<TSaveData> saveData_;
    rx::Subject<> changed_;
    bool isInitialized_ = false;
};

}  // namespace px::saving
