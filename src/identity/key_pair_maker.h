#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "identity/rsa_key_pair.h"

namespace identity {

// The run's key pair and its encodings, made together and never changed afterwards.
struct PublishedKey {
  std::unique_ptr<RsaKeyPair> pair;
  std::string keyXmlPub;
  std::string EncodedPublic;
  std::string EncodedPublicUrlFriendly;
};

// Makes the run's key pair on a worker thread (generation takes long on a phone) and hands
// it whole to the main thread as outside work, so the main thread sees either nothing or the
// finished key. The worker touches nothing but its own key; destroying the maker waits for it
// and drops a key that has not been handed over yet.
class KeyPairMaker {
 public:
  using OnReady = std::function<void(std::shared_ptr<const PublishedKey>)>;

  // `onReady` runs once on the main thread, with null when the key could not be made.
  explicit KeyPairMaker(OnReady onReady);
  ~KeyPairMaker();
  KeyPairMaker(const KeyPairMaker&) = delete;
  KeyPairMaker& operator=(const KeyPairMaker&) = delete;

 private:
  std::shared_ptr<std::atomic<bool>> alive_;
  std::thread worker_;
};

}  // namespace identity
