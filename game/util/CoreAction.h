/*
 * Holds an action as a type, two texts and two numbers, filled by a constructor or through Fields;
 * nothing here checks or interprets the values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A plain authored action record.
struct CoreAction {
    std::string actionType;
    std::string targetStr;
    std::string targetStrAdd;
    int32_t targetNum = 0;
    int32_t targetNumAdd = 0;

    CoreAction() = default;
    // The third argument's type picks the constructor: a number lands in targetNum, a text in
    // targetStrAdd. Members not passed keep their defaults, empty or 0.
    CoreAction(std::string actionType_, std::string targetStr_, int32_t targetNum_)
        : actionType(std::move(actionType_)), targetStr(std::move(targetStr_)), targetNum(targetNum_) {}
    CoreAction(std::string actionType_, std::string targetStr_, std::string targetStrAdd_)
        : actionType(std::move(actionType_)), targetStr(std::move(targetStr_)), targetStrAdd(std::move(targetStrAdd_)) {}

    template <class V>
    void Fields(V& v) {
        v.Field("actionType", actionType);
        v.Field("targetStr", targetStr);
        v.Field("targetStrAdd", targetStrAdd);
        v.Field("targetNum", targetNum);
        v.Field("targetNumAdd", targetNumAdd);
    }
};

} // namespace game
