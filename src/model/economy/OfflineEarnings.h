#pragma once

#include "foundations/BigNumber.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Production {

/// What the absence that is still unpaid has earned.
class OfflineEarnings {
public:
    static std::optional<OfflineEarnings> Unpaid();

    Engine::TimeSpan Length() const { return length; }
    const BigNumber& Income() const { return income; }

    /// False once it is paid, and when the save that it belongs to has been replaced.
    bool IsPayable() const;

    /// Pays the income this many times over, if it is still payable.
    void Pay(int factor) const;

private:
    Runtime::Absence absence;
    Engine::TimeSpan length;
    BigNumber income;
};

} // namespace QuillmereGames::Fernhollow::Production
