#pragma once
// Order-preserving JSON values for the cloud: members keep the order they arrived in and
// numbers keep the text they arrived as (Qt's JSON classes sort keys and turn numbers
// into doubles, which would change what the program shows and writes back).
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace korvel {

struct JMember;

struct JValue {
    enum Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Null;
    QString text;                                     // string (decoded), number text, "true"/"false"
    std::vector<JMember> members;                     // Object, in order
    std::vector<JValue> items;                        // Array

    static JValue str(const QString& s);
    static JValue boolean(bool b);
    static JValue number(const QString& t);
    static JValue object();

    bool isNull() const { return kind == Null; }
    bool isObject() const { return kind == Object; }
    // The member of an object (nullptr when absent or not an object).
    const JValue* member(const QString& name) const;
    // Appends (or replaces in place) a member of an object.
    JValue& set(const QString& name, const JValue& v);

    // Compact JSON text: no blanks, members in order, "/" escaped as "\/".
    QByteArray toJson() const;
    // Parses one JSON text (UTF-8). ok false (and a null value) when it is not JSON.
    static JValue parse(const QByteArray& text, bool* ok = nullptr);
};

// One member of an object: its name and value (a struct of its own, not std::pair, so
// the member list can be declared while JValue is still incomplete).
struct JMember {
    QString first;
    JValue second;
    JMember() = default;
    JMember(QString name, JValue value) : first(std::move(name)), second(std::move(value)) {}
};

inline JValue JValue::str(const QString& s) { JValue v; v.kind = String; v.text = s; return v; }
inline JValue JValue::boolean(bool b) { JValue v; v.kind = Bool; v.text = b ? QStringLiteral("true") : QStringLiteral("false"); return v; }
inline JValue JValue::number(const QString& t) { JValue v; v.kind = Number; v.text = t; return v; }
inline JValue JValue::object() { JValue v; v.kind = Object; return v; }

// A string as JSON text, with its quotes.
QString jsonQuote(const QString& s);

// Member text of one database reply: for an object one line per member, "name: value"
// ended by CR; null is empty text; any other value its JSON text alone.
QString memberText(const JValue& v);

} // namespace korvel
