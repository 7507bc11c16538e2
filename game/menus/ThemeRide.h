#pragma once
// What the courtyard menu asks of a theme room whose door the cat stands at: the room itself
// lives with the world's objects, above this folder, and hands itself over as this interface.
namespace cat {

class ThemeRide {
public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;

protected:
    ~ThemeRide() = default;
};

}  // namespace cat
