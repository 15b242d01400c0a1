#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace px::sign_in {

// An operation called in a state that does not allow it.
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& message, std::exception_ptr inner = nullptr)
        : std::logic_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& Inner() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

// A failed sign-in step, with the error that caused it when there is one.
class SignInError : public std::runtime_error {
public:
    explicit SignInError(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& Inner() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

// Several failures of one operation, in the order they happened.
class AggregateError : public std::runtime_error {
public:
    AggregateError(const std::string& message, std::vector<std::exception_ptr> inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::vector<std::exception_ptr>& Inner() const noexcept { return inner_; }

private:
    std::vector<std::exception_ptr> inner_;
};

// The message of an error, with those of the errors it holds.
std::string Describe(const std::exception_ptr& error);

}  // namespace px::sign_in
