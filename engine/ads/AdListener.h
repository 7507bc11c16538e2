#pragma once
// Base of the video network's listener contracts. The network keeps only a weak mark of each
// listener it was given, so a listener destroyed before its answer arrives is simply skipped.
#include <memory>

namespace eng::ads {

class AdListener {
public:
    AdListener() : m_life(std::make_shared<char>(0)) {}
    AdListener(const AdListener&) : AdListener() {}
    AdListener& operator=(const AdListener&) { return *this; }
    virtual ~AdListener() = default;

    std::weak_ptr<char> life() const { return m_life; }

private:
    std::shared_ptr<char> m_life;
};

}  // namespace eng::ads
