#pragma once

#include <functional>
#include <map>

class Form;

// How each window of a set of named windows is made: Program's windows and the wizard's screens.
template <class Name>
class WindowMakers final
{
public:
    // Makes a fresh, not yet loaded instance (nullptr: none is made).
    using Maker = std::function<Form*()>;

    // An empty maker forgets the window.
    void set(Name name, Maker make)
    {
        if (make)
            m_makers[name] = std::move(make);
        else
            m_makers.erase(name);
    }

    // A fresh instance, or nullptr for a window without a maker.
    Form* make(Name name) const
    {
        const auto found = m_makers.find(name);
        return found == m_makers.end() ? nullptr : found->second();
    }

private:
    std::map<Name, Maker> m_makers;
};
