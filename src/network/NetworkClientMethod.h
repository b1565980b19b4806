#pragma once

namespace tarvik::network {

// The request method of a request description. `Multipart` sends the description's `multipartType` text.
enum class NetworkClientMethod { Get, Post, Delete, Put, Multipart };

}  // namespace tarvik::network
