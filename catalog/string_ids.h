/*
 * Numbers five texts from 2000; their order differs from that of BrowseMode.
 */
#pragma once

namespace orvane::catalog {

constexpr int IDS_MY_DOCUMENTS = 2000;
constexpr int IDS_CAMERA_ROLL = 2001;
constexpr int IDS_BROWSE_DEVICE = 2002;
constexpr int IDS_FAVORITES = 2003;
constexpr int IDS_MY_ALBUMS = 2004;

} // namespace orvane::catalog
