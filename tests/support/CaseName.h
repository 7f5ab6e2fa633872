#pragma once
// Readable names for the cases of parameterised tests: the case's index, then its label
// cut down to letters, digits and underscores (the same in every build).
//
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(kCases),
//                            [](const auto& i) { return korvel::test::caseName(i.index, i.param.name); });
#include <QString>
#include <string>

namespace korvel::test {

inline std::string caseName(size_t index, const QString& label)
{
    std::string out = std::to_string(index);
    bool gap = true;
    for (QChar c : label) {
        if (out.size() >= 48)
            break;
        const char a = c.toLatin1();
        if ((a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9')) {
            if (gap)
                out += '_';
            out += a;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

} // namespace korvel::test
