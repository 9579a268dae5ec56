"""Runs jobs in parallel and skips those whose inputs have not changed."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from typing import Callable


class BuildError(Exception):
    """A fault in a source or a missing tool, told to the user in one line."""


@dataclass
class Job:
    outputs: list  # paths relative to the asset root
    inputs: list  # everything the outputs depend on, as texts or bytes
    action: Callable  # writes the outputs
    slow: bool = False  # slow jobs start first, so that no core idles at the end

    def fingerprint(self):
        digest = hashlib.sha256()
        for part in self.inputs:
            digest.update(part if isinstance(part, bytes) else str(part).encode())
            digest.update(b"\0")
        return digest.hexdigest()


def run_tool(command, stdin=b""):
    """Runs an external program and returns what it wrote to stdout."""
    command = [str(word) for word in command]
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        said = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise BuildError(f"{command[0]} failed: {said}")
    return result.stdout


def _owners(jobs):
    owners = {}
    for job in jobs:
        for output in job.outputs:
            if owners.setdefault(output, job) is not job:
                raise BuildError(f"{output} is listed twice")
    return owners


def _read_fingerprints(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _run(job, out):
    for output in job.outputs:
        (out / output).parent.mkdir(parents=True, exist_ok=True)
    try:
        job.action()
    except BuildError as error:
        raise BuildError(f"{job.outputs[0]}: {error}") from None


def run_jobs(jobs, settings):
    """Brings the asset root up to date and returns the number of files made."""
    record = settings.work / "fingerprints.json"
    record.parent.mkdir(parents=True, exist_ok=True)
    done = _read_fingerprints(record)
    for output in done.keys() - _owners(jobs).keys():
        (settings.out / output).unlink(missing_ok=True)
        del done[output]

    def is_current(job):
        fingerprint = job.fingerprint()
        return all(done.get(o) == fingerprint and (settings.out / o).exists() for o in job.outputs)

    due = sorted((job for job in jobs if not is_current(job)), key=lambda job: not job.slow)
    # Forgotten before they are touched: an interrupted job must not pass for a finished one.
    for job in due:
        for output in job.outputs:
            done.pop(output, None)
    record.write_text(json.dumps(done))

    pool = ThreadPoolExecutor(os.cpu_count())
    try:
        running = {pool.submit(_run, job, settings.out): job for job in due}
        for future in as_completed(running):
            future.result()
            job = running[future]
            done.update(dict.fromkeys(job.outputs, job.fingerprint()))
    finally:
        pool.shutdown(cancel_futures=True)
        record.write_text(json.dumps(done))
    return sum(len(job.outputs) for job in due)
