// The event types the controls raise: a notification with its sender (`TNotifyEventControle`), a
// mouse button with its position (`TMouseEventControle`), a move of the mouse (`TMouseMoveEventControle`),
// a key with its modifiers (`TKeyEventControle`: a handler that sets the key to 0 swallows it). An event
// that is not assigned is not raised.
//
// Types only; no state.
#pragma once

#include <cstdint>
#include <functional>

#include <QObject>

namespace nv {

using TNotifyEventControle = std::function<void(QObject* ASender)>;
using TMouseEventControle =
    std::function<void(QObject* ASender, Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int32_t X, int32_t Y)>;
using TMouseMoveEventControle =
    std::function<void(QObject* ASender, Qt::KeyboardModifiers AShift, int32_t X, int32_t Y)>;
using TKeyEventControle = std::function<void(QObject* ASender, int32_t& AKey, Qt::KeyboardModifiers AShift)>;

}  // namespace nv
