#pragma once
// The voice repeat as the cat's controller and sounds see it: told when the cat gets busy. The
// repeat machine of the cat's object implements it (the voice folder builds on this one, so the
// controller names no voice type).
namespace cat {

class CatRepeat {
public:
    // The cat is busy: the repeat stops listening or talking and waits until the cat is free.
    virtual void RequestPlayAction() = 0;

protected:
    ~CatRepeat() = default;
};

}  // namespace cat
