#pragma once
// The page state a pager exposes: the current page, counted from 0, and
// the page count. It has no behaviour of its own; drag pagers derive from
// it and write nowPage, page dots read both fields.

#include <cstdint>

#include "engine/routine/MonoBehaviour.h"

class PageSelect : public engine::MonoBehaviour {
public:
    int32_t nowPage = 0;
    int32_t maxPage = 5;
};
