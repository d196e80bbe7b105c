#pragma once
// For the lifetime of the object: the null backend, the manual clock at 0, and no pending
// input (keys, mouse, joystick ports, close request, focus). Afterwards the real clock again.
namespace testsupport {

class NullPlatform {
public:
    NullPlatform();
    ~NullPlatform();
    NullPlatform(const NullPlatform&) = delete;
    NullPlatform& operator=(const NullPlatform&) = delete;
};

}  // namespace testsupport
