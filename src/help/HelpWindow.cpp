// The help window (filled in with the manual).
namespace kv::help {}
