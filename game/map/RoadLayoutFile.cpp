/*
 * Replaces three lists inside a JSON layout while copying the rest of the text byte for byte. Scan
 * parses the text into a flat node list, finds the one RoadMapCreator object and records the byte
 * range and indent of each list in its fields. Patched formats the new values and splices them
 * into those ranges, so it needs a Scan that returned true first. The parser exists to locate
 * values: numbers are checked for form but not converted.
 */
#include "game/map/RoadLayoutFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/text/CodePoints.h"

namespace {

enum class Kind : uint8_t { Object, Array, String, Scalar };

// A value covers the bytes from begin up to, not including, end. A container's end stays 0 until
// its closing bracket is read.
struct Node {
    Kind kind;
    size_t begin = 0;
    size_t end = 0;
    // An index into the node list, -1 for the root; a pointer would not survive the vector
    // growing.
    int parent = -1;
    size_t keyPos = 0;  // where this member's key starts, for members
    std::string key;    // this member's key in its parent object
    std::string text;   // a string value, decoded
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the string whose opening quote is at `pos`; leaves `pos` past the
// closing quote. An escaped surrogate pair decodes to its one character; a
// lone surrogate becomes U+FFFD.
bool ReadString(std::string_view t, size_t& pos, std::string& out) {
    ++pos;
    while (pos < t.size()) {
        const char c = t[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c != '\\') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 >= t.size()) return false;
        const char e = t[pos + 1];
        pos += 2;
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                if (pos + 4 > t.size()) return false;
                uint32_t cp = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = Hex(t[pos + i]);
                    if (h < 0) return false;
                    cp = cp * 16 + static_cast<uint32_t>(h);
                }
                pos += 4;
                uint32_t low = 0;
                if (cp >= 0xD800 && cp <= 0xDBFF && pos + 6 <= t.size() && t[pos] == '\\' &&
                    t[pos + 1] == 'u') {
                    for (int i = 0; i < 4; ++i) {
                        const int h = Hex(t[pos + 2 + i]);
                        low = h < 0 ? 0 : low * 16 + static_cast<uint32_t>(h);
                        if (h < 0) break;
                    }
                }
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    pos += 6;
                }
                engine::text::AppendUtf8(out, cp);
                break;
            }
            default:
                return false;
        }
    }
    return false;
}

// Moves pos only on success, so an error names the byte where the value starts. What follows the
// value is left to Parse: "nullx" reads as null and then fails at the x.
bool ReadScalar(std::string_view t, size_t& pos) {
    for (std::string_view word : {"true", "false", "null"})
        if (t.substr(pos, word.size()) == word) {
            pos += word.size();
            return true;
        }
    size_t p = pos;
    if (p < t.size() && t[p] == '-') ++p;
    if (p >= t.size() || !IsDigit(t[p])) return false;
    // A leading zero ends the whole part, as JSON demands: in [01] the 0 is read and the 1 is then
    // refused where a comma or bracket is due.
    if (t[p] == '0')
        ++p;
    else
        while (p < t.size() && IsDigit(t[p])) ++p;
    if (p < t.size() && t[p] == '.') {
        ++p;
        if (p >= t.size() || !IsDigit(t[p])) return false;
        while (p < t.size() && IsDigit(t[p])) ++p;
    }
    if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
        ++p;
        if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
        if (p >= t.size() || !IsDigit(t[p])) return false;
        while (p < t.size() && IsDigit(t[p])) ++p;
    }
    pos = p;
    return true;
}

// What the parser accepts next. The OrClose forms apply just after an opening bracket; after a
// comma plain Value or Key is wanted, which is why [1,] and {"a":1,} are refused.
enum class Want { Value, ValueOrClose, Key, KeyOrClose, Colon, CommaOrClose, Done };

// Every value of the text as a flat list of nodes, parents before children.
bool Parse(std::string_view t, std::vector<Node>& nodes, std::string& error) {
    // Indices of the containers not yet closed, innermost last. Being explicit, this stack
    // replaces recursion.
    std::vector<int> open;
    Want want = Want::Value;
    std::string key;
    size_t keyPos = 0;
    size_t pos = 0;
    auto fail = [&](const char* what) {
        error = std::string(what) + " at byte " + std::to_string(pos);
        return false;
    };
    auto afterValue = [&] { want = open.empty() ? Want::Done : Want::CommaOrClose; };
    // Appends a node starting at pos and hands it the pending key if its parent is an object. The
    // returned reference lasts only until the next add.
    auto add = [&](Kind kind) -> Node& {
        Node n;
        n.kind = kind;
        n.begin = pos;
        n.parent = open.empty() ? -1 : open.back();
        if (n.parent >= 0 && nodes[n.parent].kind == Kind::Object) {
            n.key = std::move(key);
            n.keyPos = keyPos;
        }
        key.clear();
        nodes.push_back(std::move(n));
        return nodes.back();
    };
    // The container is popped before afterValue, which looks at the stack to tell whether an outer
    // container continues or the document is done.
    auto close = [&] {
        nodes[open.back()].end = pos + 1;
        open.pop_back();
        ++pos;
        afterValue();
    };
    while (true) {
        while (pos < t.size() && IsSpace(t[pos])) ++pos;
        if (pos >= t.size()) break;
        const char c = t[pos];
        switch (want) {
            case Want::Done:
                return fail("text after the document");
            case Want::Value:
            case Want::ValueOrClose:
                if (c == ']' && want == Want::ValueOrClose) {
                    close();
                } else if (c == '{' || c == '[') {
                    // Checked before the push, so at most kMaxDepth containers are open at once.
                    if (open.size() >= RoadLayoutFile::kMaxDepth) return fail("nesting too deep");
                    add(c == '{' ? Kind::Object : Kind::Array);
                    open.push_back(static_cast<int>(nodes.size()) - 1);
                    ++pos;
                    want = c == '{' ? Want::KeyOrClose : Want::ValueOrClose;
                } else if (c == '"') {
                    Node& n = add(Kind::String);
                    std::string s;
                    if (!ReadString(t, pos, s)) return fail("a broken string");
                    Node& same = nodes.back();
                    same.text = std::move(s);
                    same.end = pos;
                    (void)n;
                    afterValue();
                } else {
                    add(Kind::Scalar);
                    if (!ReadScalar(t, pos)) return fail("an unreadable value");
                    nodes.back().end = pos;
                    afterValue();
                }
                break;
            case Want::Key:
            case Want::KeyOrClose:
                if (c == '}' && want == Want::KeyOrClose) {
                    close();
                } else if (c == '"') {
                    keyPos = pos;
                    // ReadString appends to its output, so the key has to start empty.
                    key.clear();
                    if (!ReadString(t, pos, key)) return fail("a broken key");
                    want = Want::Colon;
                } else {
                    return fail("a key was expected");
                }
                break;
            case Want::Colon:
                if (c != ':') return fail("':' was expected");
                ++pos;
                want = Want::Value;
                break;
            case Want::CommaOrClose: {
                const bool inObject = nodes[open.back()].kind == Kind::Object;
                if (c == ',') {
                    ++pos;
                    want = inObject ? Want::Key : Want::Value;
                } else if (c == (inObject ? '}' : ']')) {
                    close();
                } else {
                    return fail("',' or a closing bracket was expected");
                }
                break;
            }
        }
    }
    // Also catches empty or blank text, where want is still Value.
    if (want != Want::Done) return fail("the text ends inside the document");
    return true;
}

// Counts the spaces that open the line holding pos, stopping at pos: a key after four spaces gives
// 4. Tabs are not counted.
size_t LineIndent(std::string_view t, size_t pos) {
    size_t start = t.rfind('\n', pos == 0 ? 0 : pos - 1);
    start = start == std::string_view::npos ? 0 : start + 1;
    size_t n = 0;
    while (start + n < pos && t[start + n] == ' ') ++n;
    return n;
}

// Writes one item per line, one space deeper than the closing bracket. With indent 4 and two
// items, the items stand after 5 spaces and the bracket after 4. writeItem must append to the same
// `out`, as separators are added around it.
void AppendList(std::string& out, size_t indent, size_t count, auto&& writeItem) {
    if (count == 0) {
        out += "[]";
        return;
    }
    out += "[\n";
    for (size_t i = 0; i < count; ++i) {
        out.append(indent + 1, ' ');
        writeItem(i, indent + 1);
        out += i + 1 < count ? ",\n" : "\n";
    }
    out.append(indent, ' ');
    out += ']';
}

// Bytes from 0x80 up pass unchanged, so UTF-8 names stay as they are.
void AppendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

}  // namespace

// Rounds to four decimals and writes the shortest form: 12.00003 gives "12" and 2.5 goes from
// "2.5000" to "2.5". Going through an integer also turns negative zero into "0". JSON has no
// infinity or NaN, so these become "0".
std::string RoadLayoutFile::Number(double value) {
    if (!std::isfinite(value)) return "0";
    const double r = std::round(value * 10000.0) / 10000.0;
    char buf[64];
    if (r == std::floor(r) && std::fabs(r) < 1e15) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(r));
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.4f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

bool RoadLayoutFile::Scan(std::string_view text, std::string& error) {
    text_ = text;
    std::vector<Node> nodes;
    if (!Parse(text, nodes, error)) return false;
    // A component object: a "type" naming the builder beside a "fields" object.
    std::vector<int> typeOf(nodes.size(), -1), fieldsOf(nodes.size(), -1);
    // Both findings are stored under the parent's index, so "type" and "fields" may come in either
    // order within the object.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (n.parent < 0 || nodes[n.parent].kind != Kind::Object) continue;
        if (n.key == "type" && n.kind == Kind::String && n.text == "RoadMapCreator")
            typeOf[n.parent] = 1;
        if (n.key == "fields" && n.kind == Kind::Object) fieldsOf[n.parent] = static_cast<int>(i);
    }
    int fields = -1;
    int builders = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (typeOf[i] == 1) {
            ++builders;
            fields = fieldsOf[i];
        }
    if (builders == 0) {
        error = "no RoadMapCreator in the layout";
        return false;
    }
    if (builders > 1) {
        error = "more than one RoadMapCreator in the layout";
        return false;
    }
    if (fields < 0) {
        error = "the RoadMapCreator has no fields";
        return false;
    }
    bool found[kLists] = {};
    // Parents precede children in the list, so the search can start after the fields node. The
    // parent test skips deeper members that happen to share a list's name.
    for (size_t i = static_cast<size_t>(fields) + 1; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (n.parent != fields) continue;
        for (size_t l = 0; l < kLists; ++l) {
            if (n.key != kListNames[l]) continue;
            if (found[l]) {
                error = std::string("the RoadMapCreator stores ") + kListNames[l] + " twice";
                return false;
            }
            if (n.kind != Kind::Array) {
                error = std::string("the RoadMapCreator's ") + kListNames[l] + " is not a list";
                return false;
            }
            found[l] = true;
            // The range runs from the opening bracket to just past the closing one, while the
            // indent is that of the line holding the key.
            spans_[l] = {n.begin, n.end, LineIndent(text, n.keyPos)};
        }
    }
    for (size_t l = 0; l < kLists; ++l)
        if (!found[l]) {
            error = std::string("the RoadMapCreator does not store ") + kListNames[l];
            return false;
        }
    return true;
}

// Lists may be of any length, including empty, which is written as []. The new lists take the
// indent Scan recorded.
std::string RoadLayoutFile::Patched(const std::vector<std::string>& names,
                                    const std::vector<engine::Vector3>& positions,
                                    const std::vector<engine::Vector3>& angles) const {
    std::string values[kLists];
    AppendList(values[0], spans_[0].indent, names.size(),
               [&](size_t i, size_t) { AppendQuoted(values[0], names[i]); });
    auto vectors = [](std::string& out, size_t indent, const std::vector<engine::Vector3>& list,
                      bool angle) {
        AppendList(out, indent, list.size(), [&](size_t i, size_t inner) {
            const float v[3] = {list[i].x, list[i].y, list[i].z};
            AppendList(out, inner, 3, [&](size_t k, size_t) {
                // An angle of 359.99997 would round to 360; less a full turn it is -0.00003, which
                // Number writes as "0".
                double d = v[k];
                // Angles read back in 0..360; a full turn is stored as none.
                if (angle && std::round(d * 10000.0) / 10000.0 >= 360.0) d -= 360.0;
                out += Number(d);
            });
        });
    };
    vectors(values[1], spans_[1].indent, positions, false);
    vectors(values[2], spans_[2].indent, angles, true);
    // The lists in text order, each replaced in place.
    size_t order[kLists] = {0, 1, 2};
    // The copy below only moves forward, so the ranges must ascend. Lists beginning at 300, 100
    // and 200 give the order 1, 2, 0.
    for (size_t a = 0; a < kLists; ++a)
        for (size_t b = a + 1; b < kLists; ++b)
            if (spans_[order[b]].begin < spans_[order[a]].begin) std::swap(order[a], order[b]);
    std::string out;
    out.reserve(text_.size() + values[0].size() + values[1].size() + values[2].size());
    // The end of the last replaced range: text between it and the next list is copied untouched.
    size_t at = 0;
    for (size_t l : order) {
        out.append(text_.substr(at, spans_[l].begin - at));
        out += values[l];
        at = spans_[l].end;
    }
    out.append(text_.substr(at));
    return out;
}
