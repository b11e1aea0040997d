/*
 * Turns a std::exception leaving a handler into a box with its message.
 */
#include "Dispatch.h"

#include <exception>

void Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowExceptionBox(error.what());
    }
}
