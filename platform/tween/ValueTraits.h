/*
 * Converts a value to a flat run of floats and back, so that code working on plain floats can
 * handle scalars, vectors, colours and rotations alike. Store writes kDims floats and Load
 * rebuilds the value from the same slots in the same order. Neither checks its pointer, so the
 * caller must supply room for kDims floats.
 */
#pragma once
// How each tweenable value type maps onto the 1 to 4 floats a tween record
// interpolates. Adding a type means adding one specialisation here.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace tween {

// Declared without a body, so using a type that has no specialisation fails at compile time.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static constexpr int kDims = 1;
    static void Store(const float& v, float* out) { out[0] = v; }
    static float Load(const float* in) { return in[0]; }
};

template <>
struct ValueTraits<engine::Vector2> {
    static constexpr int kDims = 2;
    static void Store(const engine::Vector2& v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static engine::Vector2 Load(const float* in) { return {in[0], in[1]}; }
};

template <>
struct ValueTraits<engine::Vector3> {
    static constexpr int kDims = 3;
    static void Store(const engine::Vector3& v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static engine::Vector3 Load(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct ValueTraits<engine::Vector4> {
    static constexpr int kDims = 4;
    static void Store(const engine::Vector4& v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
        out[3] = v.w;
    }
    static engine::Vector4 Load(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

template <>
struct ValueTraits<engine::Color> {
    static constexpr int kDims = 4;
    static void Store(const engine::Color& c, float* out) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    }
    static engine::Color Load(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// The components are copied raw, with no normalisation: floats blended one by one between two
// different rotations generally give a quaternion that is not of unit length, and Load returns it
// as it is.
template <>
struct ValueTraits<engine::Quaternion> {
    static constexpr int kDims = 4;
    static void Store(const engine::Quaternion& q, float* out) {
        out[0] = q.x;
        out[1] = q.y;
        out[2] = q.z;
        out[3] = q.w;
    }
    static engine::Quaternion Load(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

}  // namespace tween
