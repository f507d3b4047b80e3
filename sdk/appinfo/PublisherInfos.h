#pragma once
// The maker's store page (the list of its games) and its two social-network
// pages. A settings component on the hub's template, used when the
// promotion server names no publisher page or promotion is off.

#include <string>

#include "engine/routine/MonoBehaviour.h"

class PublisherInfos : public engine::MonoBehaviour {
public:
    std::string publisherSupportEmail;
    // Empty: built from the id, else from the name.
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    // The page GoToPublisherPage opens; empty when the id needs the store
    // web host and none is set.
    std::string GetPublisherPage() const;
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();
};
