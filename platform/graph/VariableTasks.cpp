#include "graph/VariableTasks.h"

namespace graph {

std::string SetFloat::OnInit() {
    if (operation == "set" || operation == "add" || operation == "subtract" ||
        operation == "multiply")
        return {};
    return "unknown operation \"" + operation + "\"";
}

void SetFloat::OnExecute() {
    const float v = value.value();
    if (operation == "add")
        target.SetValue(target.value() + v);
    else if (operation == "subtract")
        target.SetValue(target.value() - v);
    else if (operation == "multiply")
        target.SetValue(target.value() * v);
    else
        target.SetValue(v);
    EndAction(true);
}

void SetBool::OnExecute() {
    target.SetValue(value.value());
    EndAction(true);
}

std::string CompareFloat::OnInit() {
    for (const char* op : {"<", "<=", "==", "!=", ">=", ">"})
        if (comparison == op) return {};
    return "unknown comparison \"" + comparison + "\"";
}

bool CompareFloat::OnCheck() {
    const float x = a.value();
    const float y = b.value();
    if (comparison == "<") return x < y;
    if (comparison == "<=") return x <= y;
    if (comparison == "!=") return x != y;
    if (comparison == ">=") return x >= y;
    if (comparison == ">") return x > y;
    return x == y;
}

std::string CompareFloat::Summary() const {
    return (invert ? "!(" : "") + a.ToString() + " " + comparison + " " + b.ToString() +
           (invert ? ")" : "");
}

bool CheckBool::OnCheck() { return value.value() == expected.value(); }

std::string CheckBool::Summary() const {
    return (invert ? "!(" : "") + value.ToString() + " == " + expected.ToString() + (invert ? ")" : "");
}

}  // namespace graph
