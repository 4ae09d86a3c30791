#pragma once

#include "foundations/BigNumber.h"

#include <memory>
#include <string>

namespace QuillmereGames::Fernhollow::SeasonPass {

/// What one level of a season offers on one of its two tracks. The kinds are listed below it.
class SeasonPrize {
public:
    virtual ~SeasonPrize() = default;

    /// An unclaimed prize from the texts of the settings and the save. An unknown type is an `ArgumentError`, and a
    /// value that cannot be read a `FormatError`.
    static std::shared_ptr<SeasonPrize> Parse(const std::string& type, const std::string& value);
    virtual std::string TypeText() const = 0;
    virtual std::string ValueText() const = 0;

    std::shared_ptr<SeasonPrize> Copy() const;

    bool Claimed = false;
    /// The stars that the player must hold, and does not spend, to claim this level's free prize.
    int Stars = 0;

protected:
    /// A new prize of the same kind and amount.
    virtual std::shared_ptr<SeasonPrize> CopySelf() const = 0;
};

class SeasonGemsPrize : public SeasonPrize {
public:
    static constexpr const char* TYPE = "gems";

    explicit SeasonGemsPrize(int amount) : Amount(amount) {}
    std::string TypeText() const override { return TYPE; }
    std::string ValueText() const override { return std::to_string(Amount); }
    void Add(const SeasonGemsPrize& other);

    int Amount;

private:
    std::shared_ptr<SeasonPrize> CopySelf() const override { return std::make_shared<SeasonGemsPrize>(Amount); }
};

class SeasonSpinsPrize : public SeasonPrize {
public:
    static constexpr const char* TYPE = "spins";

    explicit SeasonSpinsPrize(int amount) : Amount(amount) {}
    std::string TypeText() const override { return TYPE; }
    std::string ValueText() const override { return std::to_string(Amount); }
    void Add(const SeasonSpinsPrize& other);

    int Amount;

private:
    std::shared_ptr<SeasonPrize> CopySelf() const override { return std::make_shared<SeasonSpinsPrize>(Amount); }
};

class SeasonTimewarpPrize : public SeasonPrize {
public:
    static constexpr const char* TYPE = "timewarp";

    explicit SeasonTimewarpPrize(std::int64_t seconds) : Seconds(seconds) {}
    std::string TypeText() const override { return TYPE; }
    std::string ValueText() const override { return std::to_string(Seconds); }
    void Add(const SeasonTimewarpPrize& other);

    std::int64_t Seconds;

private:
    std::shared_ptr<SeasonPrize> CopySelf() const override { return std::make_shared<SeasonTimewarpPrize>(Seconds); }
};

class SeasonBoostPrize : public SeasonPrize {
public:
    static constexpr const char* TYPE = "boost";

    SeasonBoostPrize(int multiplier, std::int64_t seconds) : Multiplier(multiplier), Seconds(seconds) {}
    std::string TypeText() const override { return TYPE; }
    std::string ValueText() const override { return std::to_string(Multiplier) + ";" + std::to_string(Seconds); }
    /// A boost of another multiplier is refused with an error line.
    void Add(const SeasonBoostPrize& other);

    int Multiplier;
    std::int64_t Seconds;

private:
    std::shared_ptr<SeasonPrize> CopySelf() const override;
};

class SeasonCashPrize : public SeasonPrize {
public:
    static constexpr const char* TYPE = "cash";

    explicit SeasonCashPrize(BigNumber amount) : Amount(std::move(amount)) {}
    std::string TypeText() const override { return TYPE; }
    /// Suffixed text, which keeps two decimals of its unit.
    std::string ValueText() const override;
    void Add(const SeasonCashPrize& other) { Amount += other.Amount; }

    BigNumber Amount;

private:
    std::shared_ptr<SeasonPrize> CopySelf() const override { return std::make_shared<SeasonCashPrize>(Amount); }
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
