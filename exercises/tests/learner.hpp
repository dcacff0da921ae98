// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The learner's functions as the tests call them: learner::find(first, 7)
// calls the learner's find. Where the learner's code is built apart and
// loaded (judge.hpp), each call runs through the chains fixture, which
// brings back what it changed: the cells, the links given by reference and
// what it returned; elsewhere the learner's code is linked in, and called
// as it is. They are objects, not functions, so that a debugger's break on
// a function's name stops in the learner's function alone.
#pragma once

#include <type_traits>

#include "chains.hpp"

namespace linkedlistdemo {

template <class Function>
struct learnersfunction;

template <class Result, class... Parameters>
struct learnersfunction<Result(Parameters...)> {
    const char* name;                 // the learner's function, for the messages
    Result (*linked)(Parameters...);  // the function linked in, where nothing is loaded

    Result operator()(Parameters... arguments) const {
        if (linked != nullptr) {
            return linked(arguments...);
        }
        std::vector<changed> kept;
        // A link given by reference is the caller's, which the call may change.
        const auto keepreferenced = [&kept](auto&& argument, auto isreference) {
            if constexpr (decltype(isreference)::value) {
                kept.push_back(keep(argument));
            }
        };
        (keepreferenced(arguments, std::is_lvalue_reference<Parameters>{}), ...);
        const auto calling = [&](const void* entry) {
            return (*static_cast<Result (*const*)(Parameters...)>(entry))(arguments...);
        };
        if constexpr (std::is_void_v<Result>) {
            static_cast<void>(chains::calllearner(name, calling, kept));
        } else {
            // A call that did not return has failed the test; it returns the
            // value that nothing holds, the empty link.
            Result result{};
            kept.push_back(keep(result));
            static_cast<void>(chains::calllearner(
                name, [&](const void* entry) { result = calling(entry); }, kept));
            return result;
        }
    }
};

namespace learner {

// Where the learner's code is loaded, its functions are not linked in, and
// must not be named here: a macro, since no function could leave them out.
#ifdef LINKEDLISTDEMO_LOADED
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): see above
#define LINKEDLISTDEMO_LINKED(function) nullptr
#else
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): see above
#define LINKEDLISTDEMO_LINKED(function) &linkedlistdemo::function
#endif

inline constexpr learnersfunction<void(link&, link)> insertfront{
    "insertfront", LINKEDLISTDEMO_LINKED(insertfront)};
inline constexpr learnersfunction<link(link, std::int32_t)> find{"find",
                                                                 LINKEDLISTDEMO_LINKED(find)};
inline constexpr learnersfunction<void(link&, link)> insertlast{"insertlast",
                                                                LINKEDLISTDEMO_LINKED(insertlast)};
inline constexpr learnersfunction<link(link)> removeafter{"removeafter",
                                                          LINKEDLISTDEMO_LINKED(removeafter)};
inline constexpr learnersfunction<void(link&)> clear{"clear", LINKEDLISTDEMO_LINKED(clear)};
inline constexpr learnersfunction<void(link&)> reverse{"reverse", LINKEDLISTDEMO_LINKED(reverse)};

#undef LINKEDLISTDEMO_LINKED

}  // namespace learner
}  // namespace linkedlistdemo
