"""The asset build. Each folder of assets/ lists its files in a manifest.py."""
