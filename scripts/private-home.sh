#!/usr/bin/env bash
# Sourced by the stages that run programs (Qt on Xvfb and openbox, wine, the browsers): HOME and
# the XDG folders become build/home/NAME, so that what those programs keep for a user (settings,
# caches, profiles, menu entries) is written into the build folder. Wine's menu builder is off
# besides: an installer run under wine makes no desktop entries or icons anywhere.
# Usage: . scripts/private-home.sh NAME
export HOME=$PWD/build/home/$1
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export WINEDLLOVERRIDES=winemenubuilder.exe=d
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
