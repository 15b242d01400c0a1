#pragma once

#include <string>

namespace px::cloud_services {

// The development switches of the cloud services: in the engine's editor they would point the document store and
// the callable functions at local emulators and give the arena its opponents from a JSON text. This game has no
// editor, so every switch reads false whatever it holds; nothing reads the record.
struct ServerConfig {
    bool useFirestoreEmulatorInEditor = false;
    bool useFunctionsEmulatorInEditor = false;
    bool useJsonOpponentsInArena = false;
    std::string jsonOppoentsInArena;

    bool UseFirestoreEmulatorInEditor() const { return false; }
    bool UseFunctionsEmulatorInEditor() const { return false; }
    bool UseJsonOpponentsInArena() const { return false; }
    const std::string& JsonOppoentsInArena() const { return jsonOppoentsInArena; }

    bool operator==(const ServerConfig&) const = default;
};

}  // namespace px::cloud_services
