#pragma once
// Setting and comparing blackboard values. SetFloat and SetBool write and
// end with success on the frame they start; CompareFloat and CheckBool
// answer from the current values.

#include <string>

#include "graph/Parameter.h"
#include "graph/Task.h"

namespace graph {

class SetFloat : public ActionTask {
public:
    Param<float> target;
    Param<float> value;
    // "set", "add", "subtract" or "multiply".
    std::string operation = "set";

protected:
    std::string OnInit() override;
    void OnExecute() override;
};

class SetBool : public ActionTask {
public:
    Param<bool> target;
    Param<bool> value;

protected:
    void OnExecute() override;
};

class CompareFloat : public ConditionTask {
public:
    Param<float> a;
    Param<float> b;
    // "<", "<=", "==", "!=", ">=" or ">".
    std::string comparison = "==";

    std::string Summary() const override;

protected:
    std::string OnInit() override;
    bool OnCheck() override;
};

class CheckBool : public ConditionTask {
public:
    Param<bool> value;
    Param<bool> expected{true};

    std::string Summary() const override;

protected:
    bool OnCheck() override;
};

}  // namespace graph
