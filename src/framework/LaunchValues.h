#pragma once

#include <tuple>

namespace runevale {

/// Remembers what some static variables hold at launch, so that a later run in the same process starts from the same.
template <class... Ts>
class LaunchValues {
public:
    explicit LaunchValues(Ts&... variables) : mVariables(&variables...), mValues(variables...) {}

    void restore() const {
        std::apply([this](Ts*... variables) { std::tie(*variables...) = mValues; }, mVariables);
    }

private:
    std::tuple<Ts*...> mVariables;
    std::tuple<Ts...> mValues;
};

} // namespace runevale
